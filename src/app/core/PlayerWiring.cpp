// The application's side of the player's record: the pushes, the tutorial, and progress to report.

#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/Carnival.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/TeamPower.h"

namespace ms {
namespace {

constexpr int kNewbieZ = 200;
constexpr int kRealPlayer = 0;

}  // namespace

const User& MyApp::user() const {
    return record_->user();
}

// Being const does not make the record const: `record_` is a pointer, so this hands out a writable
// `User` even from a const `MyApp`.
User& MyApp::editUser() const {
    return record_->user();
}

void MyApp::onMsg(const Message& message, const Message* request) {
    // Asked before the record takes the message in, because the answer depends on the state that
    // the message may change; the follow-up waits until the record is up to date.
    const bool unlocked = unlockGoesOn(message);
    record_->onMsg(message, request);
    if (unlocked) goOnAfterUnlock();
    if (const auto room = message.as<msg::SendRoomInfoMessage>()) {
        logLine("room {} is ready", room->roomHashId);
        if (room->userinfo.userType == kRealPlayer && scenes_.startLiveMatch) scenes_.startLiveMatch(*this, *room);
    }
    if (message.as<msg::FriendEndless>()) enterScene("EndlessScene");
    scene().onRecv(message);
}

TutorialOverlay* MyApp::addNewbie(GameScene& scene, NewbieOptions options) {
    // Completing the old step comes first, so that the test below reads `newbie` after that step
    // is done. With no step due, only a side tutorial's `code` lets an overlay be made.
    removeNewbie(scene);
    if (!scenes_.makeNewbie || (!user().newbie && !options.code)) return nullptr;
    std::unique_ptr<TutorialOverlay> overlay = scenes_.makeNewbie(*this, scene, std::move(options));
    if (!overlay) return nullptr;

    // One that was still waiting for its delay would later cover the screen with nobody to remove it.
    scene.newbieNode.remove();
    scene.newbieNode = *overlay;
    overlay->setZ(kNewbieZ);
    return &scene.adopt(std::move(overlay));
}

void MyApp::removeNewbie(GameScene& scene, bool resume) {
    // An overlay that still waits for its delay is left alone: the player has not seen it, so its
    // step must not be recorded as done.
    if (!scene.newbieNode || !scene.newbieNode->built()) return;
    scene.newbieNode->Complete();
    scene.newbieNode.remove();
    if (resume) scene.resumeAfterNewbie();
}

void MyApp::reportFirstEntry() {
    const std::optional<Feature> feature = PublicMethod::judgeIsEnter(currname_);
    // `markEntered` stops the repeat: once the feature is marked in the record, entering its scene
    // again sends nothing.
    if (!feature || !PublicMethod::markEntered(editUser(), *feature)) return;
    send(msg::ReqIsEnterFunction{static_cast<int>(*feature)});
}

void MyApp::savePowerDefense() {
    // The message reads `power` and `defense` from the record, so they are worked out anew before
    // it is built.
    PublicMethod::updateStrength(editUser(), db());
    send(msg::SavePowerDefense{user().power, user().defense});
}

void MyApp::updateCarnivalTask(db::CarnivalType type, int wave) {
    PublicMethod::updateCarnivalTask(editUser(), db(), engine().files(), type, wave);
}

}  // namespace ms
