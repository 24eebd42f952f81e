#pragma once

#include "app/rules/StageNavigation.h"
#include "engine/scene/Node.h"

namespace ms {

class Database;
class MyApp;
struct Reward;
namespace db {
struct Gun;
struct Stage;
}  // namespace db

/// One stage of the briefing: the stars won and their conditions, the cost, the recommended and the lineup's power,
/// the rewards, what can drop and the generals that suit the stage.
class StagePage final : public NodeOf<StagePage> {
public:
    static constexpr Size kSize{900, 520};

    StagePage(MyApp& app, const db::Stage& stage, Difficulty difficulty);

    const db::Stage& data() const { return stage_; }

    /// The general that stands for a recommended type: the first row of that type, when it has its art.
    static const db::Gun* recommended(const Database& database, int type);

private:
    void addStars();
    void addFacts();
    void addTimedChest();
    void addDrops();
    /// The item's detail with only a close button, a little below the middle.
    void showDropDetail(const Reward& item);
    void addGenerals();
    void addGeneral(int type, Vec2 at);

    MyApp& app_;
    const db::Stage& stage_;
    Difficulty difficulty_;
};

}  // namespace ms
