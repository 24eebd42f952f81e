#pragma once

#include <map>

#include "app/pvp/PvpSystemEntry.h"
#include "app/user/User.h"
#include "engine/base/Clock.h"
#include "server/relay/RelayServer.h"
#include "server/relay/RendezvousServer.h"
#include "support/Content.h"

namespace ms {

/// The battle scene of one side, as far as the controller sees it.
struct FakeFight final : LiveFight {
    void start() override { ++starts; }
    void UDTBreakLine(bool decided) override { breaks.push_back(decided); }
    void pvpWin() override { verdict = "win"; }
    void pvpLose() override { verdict = "lose"; }
    bool islocke() const override { return background; }
    bool fightRunning() const override { return starts > 0; }
    battle::Map* battleMap() override { return nullptr; }
    battle::SkillPickup* pickup(int) override { return nullptr; }

    int starts = 0;
    std::vector<bool> breaks;
    std::string verdict;
    bool background = false;
};

/// One client of a live match without its screens: the lobby, then the loading screen, then the fight, each
/// entered when the controller asks. Delayed calls run when the shared clock passes them.
class FakeSide final : public LiveHost, public LiveLobby {
public:
    FakeSide(const Clock& clock, std::uint16_t rendezvousPort) : clock_(clock), rendezvousPort_(rendezvousPort) {}

    User& user() override { return user_; }
    const Database& db() const override { return testDatabase(); }
    const Clock& clock() const override { return clock_; }
    std::string sceneName() const override { return scene; }
    LiveFight* fight() override { return scene == "PvpStageScene" ? &fighting : nullptr; }
    LiveLobby* lobby() override { return scene == "UnparalleledReadyScene" ? this : nullptr; }
    void alert(const std::string& text) override { alerts.push_back(text); }
    void later(double seconds, std::function<void()> call) override {
        timers.emplace(clock_.now() + seconds, Timer{scene, std::move(call)});
    }
    std::uint16_t rendezvousPort() const override { return rendezvousPort_; }

    void intoBattlefield() override {
        user_.isPvp = true;
        scene = "LoadingScene";
    }
    /// The loading screen has finished: the battle scene is built.
    void enterFight() {
        scene = "PvpStageScene";
        controller->setPvpPlayeStart();
    }

    /// Runs the calls that are due on the scene that set them.
    void runTimers() {
        while (!timers.empty() && timers.begin()->first <= clock_.now()) {
            Timer timer = std::move(timers.begin()->second);
            timers.erase(timers.begin());
            if (timer.scene == scene) timer.call();
        }
    }

    std::string scene = "UnparalleledReadyScene";
    FakeFight fighting;
    std::vector<std::string> alerts;
    std::unique_ptr<PvpSystemEntry> controller;

private:
    struct Timer {
        std::string scene;
        std::function<void()> call;
    };

    const Clock& clock_;
    std::uint16_t rendezvousPort_;
    User user_;
    std::multimap<double, Timer> timers;
};

}  // namespace ms
