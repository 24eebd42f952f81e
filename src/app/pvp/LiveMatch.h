#pragma once

#include "app/core/LiveSession.h"
#include "app/core/RelayDialer.h"
#include "app/pvp/PvpSystemEntry.h"
#include "engine/scene/Handle.h"

namespace ms {

class GameScene;
class MyApp;

namespace msg {
struct SendRoomInfoMessage;
}

/// A live match as the application holds it (`app.pvpNet`): the controller, its relay dialling and its frame,
/// and the running scenes as the controller sees them. It begins with a room whose opponent is a player, and ends
/// when the result is in.
class LiveMatch final : public LiveSession, private LiveHost {
public:
    /// The name under which the loading screen of a PvP battle is registered.
    static constexpr const char* kLoadingScene = "LoadingScene:pvp";

    /// Replaces any match in progress with the room's, and dials its relay.
    static void begin(MyApp& app, const msg::SendRoomInfoMessage& room);
    /// The match in progress, or null.
    static LiveMatch* of(MyApp& app);
    /// Closes both links; the match is let go at the end of the frame, and the record forgets the opponent.
    static void end(MyApp& app);

    LiveMatch(MyApp& app, std::string roomToken);
    ~LiveMatch() override;

    PvpSystemEntry& controller() { return controller_; }
    /// The battle scene of this match, from its construction on.
    void attachFight(GameScene& scene, LiveFight& fight);

private:
    // What the controller sees.
    User& user() override;
    const Database& db() const override;
    const Clock& clock() const override;
    std::string sceneName() const override;
    LiveFight* fight() override;
    LiveLobby* lobby() override;
    void alert(const std::string& text) override;
    void later(double seconds, std::function<void()> call) override;
    std::uint16_t rendezvousPort() const override;

    /// Closes both links and stops dialling; the record is left as it is.
    void stop();

    /// Any screen but the loading screen and the battle leads into the battle: a room comes on whatever screen the
    /// player is, and a side that missed the opponent's answer of 1 would never join the fight.
    class AnyScreenLobby;

    MyApp& app_;
    PvpSystemEntry controller_;
    std::optional<RelayDialer> dialer_;
    Timer frame_;
    Handle<GameScene> fightScene_;
    LiveFight* fight_ = nullptr;
    std::unique_ptr<LiveLobby> lobby_;
    bool ended_ = false;
};

}  // namespace ms
