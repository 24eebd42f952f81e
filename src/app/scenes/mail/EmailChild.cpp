/*
 * Draws one mail attachment as a row and passes its two touches on to whoever built it. The
 * constructor lays out the icon, texts, claim button and touch area from the entry; rewardOf turns
 * the entry into a Reward, from which addIcon picks the picture. The row sends nothing itself:
 * onReceive and onDetails store the handlers that the taps call.
 */
#include "app/scenes/mail/EmailChild.h"

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr Vec2 kIconAt{76, EmailChild::kSize.height / 2};
constexpr double kIconSide = 100;
constexpr Vec2 kAmountAt{120, 26};
constexpr double kTextX = 146;
constexpr double kTextWidth = 330;
// Centred on the 680 by 136 row, it spans x from 205 to 475, which leaves the claim button's
// centre at x 588 outside it.
constexpr Size kTouchArea{270, 115};
constexpr double kButtonX = EmailChild::kSize.width - 92;
constexpr Vec2 kDateAt{EmailChild::kSize.width - 24, EmailChild::kSize.height - 10};

/// The attachment as a reward; an item that no row names has no code and shows an empty slot.
Reward rewardOf(const Database& database, const MailEntry& entry) {
    // Mail names an item by its numeric id while a Reward wants the code, so the id is looked up
    // in whichever table is passed in.
    const auto codeOf = [&](const auto& table) {
        const auto* row = table.findById(entry.id);
        return row ? row->code : std::string{};
    };
    switch (entry.type) {
        case MailKind::gold: return Reward::gold(entry.num);
        case MailKind::diamond: return Reward::diamond(entry.num);
        case MailKind::energy: return Reward::energy(entry.num);
        case MailKind::equipment: return Reward::equipment(codeOf(database.equip), entry.num);
        case MailKind::material: return Reward::material(codeOf(database.material), entry.num);
    }
    // Reached when the type holds a number that matches none of the cases above; the entry is then
    // shown as gold.
    return Reward::gold(entry.num);
}

}  // namespace

EmailChild::EmailChild(MyApp& app, const MailEntry& entry) {
    setName("mailRow");
    setSize(kSize);
    addIcon(app, entry);
    add<Label>(entry.title, style::caption.sized(26).colored(style::gold))
        .named("title")
        .anchored(anchor::topLeft)
        .shrinkTo(kTextWidth)
        .at(kTextX, kSize.height - 14);
    // Two lines of the text, from the top left; the whole mail is a touch away.
    add<Label>(entry.content, style::body.sized(20).wrapped(kTextWidth, 52).aligned(Align::left, VAlign::top))
        .named("content")
        .anchored(anchor::topLeft)
        .at(kTextX, kSize.height - 52);
    add<Label>(entry.date, style::hint).named("date").anchored(anchor::topRight).at(kDateAt);
    add<Button>("data/mail/receive.png", "data/mail/receive_down.png")
        .named("claim")
        .at(kButtonX, kSize.height / 2 - 8)
        .onTap([this] {
            // Tested at the time of the tap, so the handlers can be set after the row is built,
            // and a row without one ignores the touch.
            if (onReceive_) onReceive_();
        });
    add<Control>(kTouchArea).named("mailTap").anchored(anchor::center).at(center()).onTap([this] {
        if (onDetails_) onDetails_();
    });
}

void EmailChild::addIcon(MyApp& app, const MailEntry& entry) {
    const Reward reward = rewardOf(app.db(), entry);
    // Equipment and materials get the item icon, with its own name, amount and background switched
    // off because the row draws the title and amount itself. Currencies use a plain picture fitted
    // into 100 by 100.
    if (reward.isItem()) {
        add<GoodsIco>(app, reward, GoodsStyle{.name = false, .amount = GoodsAmount::none, .background = false})
            .at(kIconAt);
    } else {
        add<Sprite>(GoodsIco::iconOf(app.db(), reward)).fitted(kIconSide, kIconSide).at(kIconAt);
    }
    // A piece of equipment is always one.
    if (entry.type != MailKind::equipment) {
        // An amount of 50 reads "x50".
        add<DigitStrip>(Digits::gold)
            .show(fmt::format("x{}", entry.num))
            .named("amount")
            .anchored(anchor::right)
            .at(kAmountAt);
    }
}

// Replaces any handler set before, and returns the row so that calls can be chained.
EmailChild& EmailChild::onReceive(std::function<void()> handler) {
    onReceive_ = std::move(handler);
    return *this;
}

EmailChild& EmailChild::onDetails(std::function<void()> handler) {
    onDetails_ = std::move(handler);
    return *this;
}

}  // namespace ms
