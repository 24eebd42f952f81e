/*
 * Shows the dialog for a new name and sends the name to the server. The constructor lays it out
 * with or without a price line, depending on isFirst, and keeps that value so that modify() can
 * check the payment when the button is pressed. A name that passes the checks closes the dialog at
 * once, without waiting for the server's answer.
 */
#include "app/scenes/profile/ProfileRename.h"

#include "app/common/Button.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Profile.h"
#include "app/scenes/shared/RenamePrice.h"
#include "app/user/User.h"
#include "engine/base/Text.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TextBox.h"

namespace ms {
namespace {

constexpr double kWidth = 480;
constexpr double kFreeHeight = 295;
constexpr double kPaidHeight = 320;
constexpr Size kInput{260, 50};
/// Right of centre, so that the new-name art fits before it.
constexpr double kInputX = 50;
constexpr std::size_t kLongestName = 16;
constexpr int kUnknownPrice = 300;

}  // namespace

ProfileRename::ProfileRename(MyApp& app, int isFirst) : app_(app), isFirst_(isFirst) {
    // Zero marks the free change; any other value brings the taller frame and the price line.
    const bool paid = isFirst != 0;
    const double height = paid ? kPaidHeight : kFreeHeight;
    addFrame({kWidth, height}, {.closeSound = {}});
    add<Sprite>("data/modifyName/title.png").at(0, height / 2).atZ(1).named("title");
    add<Label>(app.user().name, style::body).anchored(anchor::center).at(0, 70).named("currentName");
    add<Sprite>("data/modifyName/newName.png").anchored(anchor::right).at(kInputX - kInput.width / 2 - 8, 10);
    input_ = add<TextBox>(TextBoxOptions{.size = kInput,
                                         .background = "data/kit/input.png",
                                         .placeholder = "不超过8个中文字符",
                                         .maxLength = kLongestName});
    input_->named("newName").anchored(anchor::center).at(kInputX, 10);
    if (paid) {
        // The fallback only fills the label when the database gives no price; modify() never reads
        // it.
        const int price = renamePrice(app.db()).value_or(kUnknownPrice);
        auto& line = add<Row>(6).anchored(anchor::center).at(0, -45);
        // At its own size the diamond stands twice as tall as the price.
        line.append<Sprite>("data/top/diamond.png").named("priceIcon").scaled(0.5);
        line.append<Label>(std::to_string(price), style::caption.sized(22));
    }
    // The button moves down by 15 when the price line at -45 has to fit above it.
    add<Button>("data/common/ok1.png", "data/common/ok2.png").named("modify").at(0, paid ? -105 : -90).onTap([this] {
        modify();
    });
}

void ProfileRename::modify() {
    // Trimmed before the test, so that a name of spaces alone counts as empty. The string is a
    // copy of its own because it is still needed after close().
    const std::string name(trim(input_->text()));
    if (name.empty()) {
        app_.alert("你还未输入任何名称！");
        return;
    }
    // Checked at each press rather than at opening, so diamonds gained in the meantime count.
    if (!canPayRename(app_, isFirst_)) {
        // The dialog stays under the shortage, and goes only with the way to the store.
        app_.showDiamondShortage([this] { close(); });
        return;
    }
    close();
    app_.send(msg::ReqModifyname{name}, waitForAck(10s));
}

}  // namespace ms
