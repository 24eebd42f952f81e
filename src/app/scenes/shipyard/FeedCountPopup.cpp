#include "app/scenes/shipyard/FeedCountPopup.h"

#include <algorithm>

#include "app/common/Button.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/rules/Numbers.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Slider.h"

namespace ms {
namespace {

constexpr Size kSize{520, 330};
constexpr double kTrack = 300;
constexpr double kFull = 100;

}  // namespace

FeedCountPopup::FeedCountPopup(MyApp& app, const MaterialStack& stack, int count, std::function<void(int)> onPut)
    : owned_(std::max(stack.maxNum.value_or(stack.materialNum), 1)), count_(std::clamp(count, 1, owned_)) {
    addFrame("放入数量", kSize);
    const db::Material& row = app.db().material.atId(stack.materialId);
    add<GoodsIco>(app, Reward::material(row.code, 1), GoodsStyle{.amount = GoodsAmount::none}).at(-170, 50).scaled(0.8);
    add<Label>(row.name, style::caption.colored(style::gold)).anchored(anchor::left).at(-100, 85);
    add<Label>(row.desc, style::hint).anchored(anchor::left).at(-100, 45).shrinkTo(330);

    add<Label>("1", style::body).at(-kTrack / 2 - 25, -25);
    add<Label>(std::to_string(owned_), style::body).at(kTrack / 2 + 35, -25);
    auto& slider =
        add<Slider>("data/kit/bar_back.png", "data/kit/bar_jade.png", "data/kit/slider_knob.png", kTrack).at(0, -25);
    slider.named("count").setPercentage(kFull * count_ / owned_);
    slider.onChange([this](double percentage) { setCount(percentage); });
    countLabel_ = &add<Label>(std::to_string(count_), style::caption.colored(style::gold)).named("chosen").at(0, 15);

    add<Button>(ButtonStyle::primary, "放入", Button::kSmall).named("putIn").at(0, -110).onTap([this, onPut] {
        playSound("bag", "dragPutdown");
        onPut(count_);
        close();
    });
}

void FeedCountPopup::setCount(double percentage) {
    count_ = std::max(roundUp(percentage * owned_ / kFull), 1);
    countLabel_->setText(std::to_string(count_));
}

}  // namespace ms
