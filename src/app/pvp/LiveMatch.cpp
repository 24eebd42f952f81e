/*
 * Keeps one live match running for the app and gives its controller access to the user, the
 * scenes, dialogs and time. begin stores the match in app.pvpNet and starts the dialer, whose
 * callback connects the controller; from then on each frame polls it. A match that has stopped
 * stays in pvpNet but is no longer returned by of, so callers see it as gone.
 */
#include "app/pvp/LiveMatch.h"

#include "app/core/MyApp.h"
#include "app/net/messages/RivalState.h"
#include "app/user/User.h"

namespace ms {

class LiveMatch::AnyScreenLobby final : public LiveLobby {
public:
    explicit AnyScreenLobby(MyApp& app) : app_(app) {}

    void intoBattlefield() override { app_.enterScene(kLoadingScene, MyApp::fadeTR()); }

private:
    MyApp& app_;
};

// An old match is stopped and not ended, because end would also clear the user's room data.
void LiveMatch::begin(MyApp& app, const msg::SendRoomInfoMessage& room) {
    // The record holds the new room already: only the old match's links go.
    if (LiveMatch* old = of(app)) old->stop();
    auto match = std::make_unique<LiveMatch>(app, room.roomToken);
    LiveMatch& started = *match;
    app.pvpNet = std::move(match);
    // Dialling comes after the move into pvpNet, so that of already finds this match if a handler
    // asks for it.
    started.dialer_->pvpNetLoginConnect();
}

LiveMatch* LiveMatch::of(MyApp& app) {
    auto* match = dynamic_cast<LiveMatch*>(app.pvpNet.get());
    // Null also when pvpNet is empty or holds another kind of object, since the cast then fails.
    return match && !match->ended_ ? match : nullptr;
}

void LiveMatch::end(MyApp& app) {
    LiveMatch* match = of(app);
    if (!match) return;
    // A repeated call returns above, so the record is cleared once for each match.
    match->stop();
    // What the match left in the record would make later fights look live.
    User& user = app.editUser();
    user.otherUser.reset();
    user.isEndPvp = false;
    user.pvpEvent = 0;
    user.pvpname = User{}.pvpname;
}

void LiveMatch::stop() {
    // It may be ending from inside its own handlers, so it stays, silent, until the next match replaces it.
    ended_ = true;
    // With ended_ already set, anything called during this teardown gets null from of.
    controller_.disconnect();
    frame_.cancel();
    dialer_.reset();
}

LiveMatch::LiveMatch(MyApp& app, std::string roomToken)
    : app_(app),
      controller_(*this, std::move(roomToken)),
      dialer_(std::in_place, app,
              [this] {
                  controller_.connect([this](bool succeeded) {
                      // The result may arrive after stop has dropped the dialer, hence the test.
                      if (!succeeded && dialer_) dialer_->onFailed();
                  });
              }),
      frame_(engine().everyFrame([this](double) { controller_.poll(); })),
      lobby_(std::make_unique<AnyScreenLobby>(app)) {}

LiveMatch::~LiveMatch() = default;

void LiveMatch::attachFight(GameScene& scene, LiveFight& fight) {
    fightScene_ = scene;
    fight_ = &fight;
}

User& LiveMatch::user() {
    return app_.editUser();
}

const Database& LiveMatch::db() const {
    return app_.db();
}

const Clock& LiveMatch::clock() const {
    return app_.clock();
}

std::string LiveMatch::sceneName() const {
    const std::string& name = app_.currname();
    // The loading screens all count as one.
    return name.starts_with("LoadingScene") ? "LoadingScene" : name;
}

LiveFight* LiveMatch::fight() {
    // The plain fight pointer is handed out only while its scene still exists and is the running
    // one; after a scene change it could point to a destroyed object.
    return fightScene_ && fightScene_.get() == &app_.scene() ? fight_ : nullptr;
}

LiveLobby* LiveMatch::lobby() {
    // Any other screen counts as a lobby, provided the loading scene is registered and can be
    // entered.
    if (fight() || sceneName() == "LoadingScene" || !app_.scenes().factories.contains(kLoadingScene)) return nullptr;
    return lobby_.get();
}

void LiveMatch::alert(const std::string& text) {
    constexpr int kTextSize = 30;
    app_.showDialog({.text = text, .size = kTextSize});
}

void LiveMatch::later(double seconds, std::function<void()> call) {
    app_.scene().after(seconds, std::move(call));
}

std::uint16_t LiveMatch::rendezvousPort() const {
    return app_.cfg().rendezvousPort;
}

}  // namespace ms
