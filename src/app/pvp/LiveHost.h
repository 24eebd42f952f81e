#pragma once

#include <functional>
#include <string>

namespace ms {

class Clock;
class Database;
struct User;

namespace battle {
class Map;
class SkillPickup;
}  // namespace battle

/// What the PvP battle scene of a live match offers its controller.
class LiveFight {
public:
    virtual ~LiveFight() = default;

    /// Starts the fight clock, the frame loop and the waves; once a fight.
    virtual void start() = 0;
    /// Ends the fight at once; without `decided` it is a draw when both ships still stand.
    virtual void UDTBreakLine(bool decided) = 0;
    virtual void pvpWin() = 0;
    virtual void pvpLose() = 0;
    /// This side's app went to the background during the fight.
    virtual bool islocke() const = 0;
    /// The clock runs and the waves have begun.
    virtual bool fightRunning() const = 0;
    /// Null until the battlefield is built.
    virtual battle::Map* battleMap() = 0;
    /// The laser pickup of that number on the field, or null.
    virtual battle::SkillPickup* pickup(int no) = 0;
};

/// What the arena lobby offers: the way into the battle.
class LiveLobby {
public:
    virtual ~LiveLobby() = default;
    virtual void intoBattlefield() = 0;
};

/// Everything around the controller of a live match: the record, the running scene, dialogs and time.
class LiveHost {
public:
    virtual ~LiveHost() = default;

    virtual User& user() = 0;
    virtual const Database& db() const = 0;
    /// The wall clock.
    virtual const Clock& clock() const = 0;
    virtual std::string sceneName() const = 0;
    /// The running scene as a live fight or as the lobby; null when it is neither.
    virtual LiveFight* fight() = 0;
    virtual LiveLobby* lobby() = 0;
    /// A text with one OK button over the running scene.
    virtual void alert(const std::string& text) = 0;
    /// Runs the call after that many seconds on the running scene, unless the scene is left first.
    virtual void later(double seconds, std::function<void()> call) = 0;
    /// Where the rendezvous server listens, on the relay's host.
    virtual std::uint16_t rendezvousPort() const = 0;
};

}  // namespace ms
