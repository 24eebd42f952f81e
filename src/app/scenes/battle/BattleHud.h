#pragma once

#include "app/battle/BattleHost.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms::battle {
class Map;
class Stage;
}  // namespace ms::battle

namespace ms {

/// The battle's readouts: the hull bars, the money, the wave bar with its enemy marker, or in the endless mode the
/// wave, fragment and score readouts. It fills the display members that the battle writes itself.
class BattleHud : public NodeOf<BattleHud> {
public:
    /// Where the wave bar stands unless the host gives its own place.
    static constexpr Vec2 kWaveBarOnTop{725, 690};

    /// `goldIcon` shows the money in the gold of a doubled result.
    BattleHud(battle::HostDisplay& display, bool endless, bool goldIcon, Vec2 waveBarAt = kWaveBarOnTop);

    /// The wave bar from the stage's estimated course, or the endless readouts.
    void stageUI(const battle::Stage& stage);
    void updateTimeline(const battle::Stage& stage);
    void updateMoney(double money);
    /// Nothing until `maxHp`, the hull's hit points at the start, is known.
    void updateHP(double hp, double maxhp, double maxHp);
    void updateScore(double score);

    Node& topBar() { return *topBar_; }

private:
    void buildHull();
    void buildMoney(bool goldIcon);
    void waveBar(const battle::Stage& stage);
    void endlessReadouts(const battle::Stage& stage);
    double barX(const battle::Stage& stage, std::size_t wave) const;

    battle::HostDisplay& display_;
    bool endless_;
    Vec2 waveBarAt_;
    Handle<Node> topBar_;
    Handle<ProgressTimer> hpBar_;
    Handle<ProgressTimer> maxBar_;
    Handle<Node> cork_;
    Handle<Label> money_;
    Handle<Node> taskIcon_;
    Handle<Node> score_;
};

/// The score as digit pictures with thousands commas, right-aligned on the node's origin.
std::unique_ptr<Node> EndlessScoreShow(double score);

}  // namespace ms
