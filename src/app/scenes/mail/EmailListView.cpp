/*
 * Shows the record's mail as a draggable list and sends the orders that take attachments. Rows are
 * built from the user's emailInfo and call back into receive or open the detail view. Both ways of
 * claiming check the bag first and then share whenTaken, which rebuilds the list on success and
 * offers to clear the bag on failure. The panel never edits the mail itself; it redraws what the
 * record holds.
 */
#include "app/scenes/mail/EmailListView.h"

#include "app/common/Button.h"
#include "app/common/DragList.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Mail.h"
#include "app/rules/Bag.h"
#include "app/rules/MailRoom.h"
#include "app/scenes/mail/EmailChild.h"
#include "app/scenes/mail/MailDetail.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr Size kPanel{760, 640};
// With rows 144 high, three take 432 and fit the window's 460, while a fourth makes 576 and lets
// the list scroll.
constexpr Size kWindow{700, 460};
constexpr double kDragStart = 20;
constexpr int kPanelDepth = 100;

}  // namespace

EmailListView::EmailListView(MyApp& app) : app_(app) {
    addFrame(kPanel, {.closeSound = {}});
    list_ = add<DragList>(kWindow, Size{kWindow.width, kRowHeight}).anchored(anchor::center).at(0, 20).named("mails");
    more_ = add<Sprite>("data/kit/arrow.png").rotated(90).scaled(0.45).at(0, -222).named("moreMail");
    // Rows that fit do not move, and leave every touch to the rows; more follow the finger once it has gone 20 px on
    // either axis, and spring back to their ends when it lets go, with no glide.
    list_->setRule({.dragThreshold = kDragStart,
                    .start = ScrollRule::Start::eitherAxis,
                    .scrollsAbove = kWindow.height,
                    .whileMoving = ScrollRule::Hold::free,
                    .onRelease = ScrollRule::Rest::springBack,
                    .stillContentTakesTouch = false});
    list_->onScroll([this] { showMore(); });
    add<Label>("邮件最多保留30天", style::hint).anchored(anchor::left).at(-340, -270);
    add<Button>("data/mail/receiveAll.png", "data/mail/receiveAll_down.png")
        .named("receiveAll")
        .at(220, -270)
        .onTap([this] { receiveAll(); });
    setName(kName);
    // Comes last, since it fills list_ and sets the visibility of more_, which must both exist.
    updataEmailChild();
}

void EmailListView::updataEmailChild() {
    list_->clear();
    for (const MailEntry& entry : app_.user().emailInfo) addRow(entry);
    showMore();
}

// Shows the arrow while more rows lie below. The margin of 1 hides it just short of the end, so a
// fraction left over from scrolling doesn't keep it visible.
void EmailListView::showMore() {
    more_->setVisible(list_->offset() < list_->maxOffset() - 1);
}

void EmailListView::addRow(const MailEntry& entry) {
    // Both handlers capture a copy of the entry, because the record's list can be replaced while
    // the row is still on screen.
    list_->append<EmailChild>(app_, entry).onReceive([this, entry] { receive(entry); }).onDetails([this, entry] {
        app_.show<MailDetail>(entry);
    });
}

// A full bag stops equipment or material here, before anything is sent. Gold, diamonds and energy
// take no bag space and skip the test.
void EmailListView::receive(const MailEntry& entry) {
    const User& user = app_.user();
    if ((entry.type == MailKind::equipment && PublicMethod::judgeEquipBag(user, app_.db()) == 0) ||
        (entry.type == MailKind::material && PublicMethod::judgeMaterialBag(user, app_.db()) == 0))
        return app_.clearBag();
    const bool item = entry.type == MailKind::equipment || entry.type == MailKind::material;
    // The id goes along for equipment and material only; for the other kinds the field stays
    // unset.
    const msg::ReceiveMail order{entry.mailCode, static_cast<int>(entry.type),
                                 item ? std::optional(entry.id) : std::nullopt};
    whenTaken(app_.send(order, waitForAck(10s)));
}

// All or nothing: unless the whole mail fits, no order is sent and the player is asked to clear
// the bag.
void EmailListView::receiveAll() {
    if (!PublicMethod::mailFits(app_.user(), app_.db(), app_.user().emailInfo)) return app_.clearBag();
    whenTaken(app_.send(msg::ReceiveAllMail{}, waitForAck(10s)));
}

/// The list that is left arrives ahead of the acknowledgement.
void EmailListView::whenTaken(Exchange& exchange) {
    // By now the record holds the shortened list, so rebuilding the rows is enough to remove what
    // was taken.
    exchange.onSuccess(*this, [this] { updataEmailChild(); });
    // Whatever the reason given, a refused attachment offers to clear the bag.
    exchange.onFailure(*this, [this] { app_.clearBag(); });
}

void showMail(MyApp& app) {
    app.showModule(std::make_unique<EmailListView>(app), {.z = kPanelDepth});
}

}  // namespace ms
