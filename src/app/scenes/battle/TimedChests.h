#pragma once

#include <functional>
#include <vector>

#include "app/db/StageRows.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {

class Database;
struct User;

namespace battle {
class Stage;
}

/// The stage's timed diamond chests on the wave bar: each is won when the wave after its own begins before its
/// countdown runs out. A chest won in an earlier battle of the stage is not shown again.
class TimedChests {
public:
    /// On the wave bar itself. Nothing without chests or without the player's normal record of the stage id, which an
    /// elite stage never has. `user` is the record the battle began with; each chest won is also handed to `keep`, for
    /// the player's record now, which the result reports.
    TimedChests(const Database& database, const User& user, const db::Stage& row, const battle::Stage& stage,
                Node* waveBar, std::function<void(const std::vector<int>&)> keep = nullptr);
    /// Every chest of the stage, shortest first, with no bonus time and none remembered; a chest whose wave the
    /// stage lacks is not shown.
    TimedChests(const db::Stage& row, const battle::Stage& stage, Node& waveBar);

    /// Goes on counting on another battlefield of the same stage, and moves the chests onto its new wave bar.
    void follow(const battle::Stage& stage, Node& waveBar);

    /// One frame, after the battlefield's update.
    void timeChestsUpdata(double dt);

    int timeDropNum() const { return timeDropNum_; }
    /// A 1 for each chest won now or before.
    const std::vector<int>& passTimeBox() const { return passTimeBox_; }

private:
    struct Chest {
        std::size_t index;
        db::TimedChest entry;
        double time;
        Handle<Sprite> box;
        Handle<Label> label;
    };

    void place(std::size_t index, const db::TimedChest& entry, double extraSeconds, Node& waveBar);
    void won(Chest& chest);
    void lost(Chest& chest);
    void showTime(Chest& chest);
    void keepOnRecord() const;

    const battle::Stage* stage_;
    std::vector<Chest> chests_;
    std::vector<int> passTimeBox_;
    int timeDropNum_ = 0;
    std::function<void(const std::vector<int>&)> keep_;
    int stageId_ = 0;
};

/// Minutes padded with a space to two places, a colon, and the seconds rounded up: 65 s is " 1:05".
std::string chestCountdown(double seconds);

}  // namespace ms
