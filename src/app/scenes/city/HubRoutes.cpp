// The replies that finish what the city's buildings and icons asked for.

#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Carnival.h"
#include "app/net/messages/City.h"
#include "app/net/messages/Draws.h"
#include "app/net/messages/Friends.h"
#include "app/net/messages/HubState.h"
#include "app/net/messages/Missions.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/Profile.h"
#include "app/net/messages/System.h"
#include "app/scenes/city/GiftCode.h"
#include "app/scenes/city/HubIcons.h"
#include "app/scenes/city/MainScene.h"
#include "app/scenes/city/NoticePanel.h"
#include "app/scenes/mail/EmailListView.h"
#include "app/scenes/shared/FreeForges.h"

namespace ms {
namespace {

constexpr ModalOptions kBoardLayer{.alpha = 204};

/// The screens that a request's acknowledgement opens.
const char* enteredOnSuccess(MsgID request) {
    switch (request) {
        case MsgID::ENTRY_ARENA_SCENE_MESSAGE: return "UnparalleledReadyScene";
        case MsgID::ENTRY_WAR_MAP_SCENE_MESSAGE: return "ExpeditionScene";
        case MsgID::REQ_GOLD_HOLE: return "GoldHoleScene";
        default: return nullptr;
    }
}

}  // namespace

void MainScene::onRecv(const Message& message) {
    const auto enterNamed = [this](const char* scene) { app_.enterScene(scene); };
    // The screens behind the city's buildings and icons open on these whoever asked, so the city's requests attach
    // nothing of their own.
    if (const auto result = message.as<msg::OperateResult>()) {
        if (const char* scene = enteredOnSuccess(result->wMsgID); scene && result->succeeded()) {
            return enterNamed(scene);
        }
        // The board opens on any answer, so that a server without notices still shows an empty one.
        if (result->wMsgID == MsgID::NOTICE_ID) {
            app_.showModule(std::make_unique<NoticePanel>(app_), kBoardLayer);
            icons_->markNoticesRead();
        }
        // The record has taken the attachment off as the answer came.
        if (result->wMsgID == MsgID::RECEIVE_MAIL || result->wMsgID == MsgID::RECEIVE_ALL_MAIL) icons_->updateEmail();
        return;
    }
    if (const auto gift = message.as<msg::GiveoutGiftRewards>()) return showGiftGood(app_, gift->code);
    if (const auto naming = message.as<msg::IsFirstModifynameInfo>()) return modifyName(naming->isFirst);
    // Whoever asked for the mail, the city shows it.
    if (message.is<msg::SendMailInfo>()) return showMail(app_);
    if (message.is<msg::SendMailCounts>()) return icons_->updateEmail();
    // The mail left may come by itself: the open panel's rows follow it, as the icon does.
    if (message.is<msg::SendNotReceiveMail>()) {
        if (auto* panel = dynamic_cast<EmailListView*>(find(EmailListView::kName))) panel->updataEmailChild();
        return icons_->updateEmail();
    }

    if (enterOnFreeForges(app_, message)) return;
    // The city keeps the free draws in the record that the summoning screen is entered with.
    if (const auto extract = message.as<msg::EquipExtract>()) app_.record().takeFreeDraws(*extract, true);
    if (const auto progress = message.as<msg::SendRechargeGainedCodes>()) {
        const bool hero = progress->type == static_cast<int>(db::EventType::heroEvent);
        return enterNamed(hero ? "TopUpActivitiesScene" : "RechargeScene");
    }
    switch (message.id()) {
        case MsgID::SEND_SIGN_INFO: return enterNamed("SignInScene");
        case MsgID::SEND_CARNIVAL_INFO: return enterNamed("OpenServerScene");
        case MsgID::SEND_FRIEND_INFO: return enterNamed("FriendScene");
        case MsgID::EQUIP_EXTRACT: return enterNamed("LotteryScene");
        default: return;
    }
}

}  // namespace ms
