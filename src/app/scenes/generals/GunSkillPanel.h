#pragma once

#include "app/common/Panel.h"

namespace ms {

class DigitStrip;
class Label;
class MyApp;

namespace db {
struct GunSkill;
}

/// A general's skills, each raised a level at a time for skill points and gold, and the shared pool of points,
/// which refills by itself over time or at once for diamonds. The server owns the points; the panel counts the
/// regeneration down while it is open.
class GunSkillPanel final : public NodeOf<GunSkillPanel, Panel> {
public:
    GunSkillPanel(MyApp& app, int heroIndex);

    /// The skills and the points anew, after an upgrade or a refill that the server has accepted.
    void skillShow();

private:
    void addRow(const db::GunSkill& row, int level);
    void upgrade(const db::GunSkill& row, int level);
    void showPoints();
    void tick();
    void offerRefill();
    void refill();

    MyApp& app_;
    int heroIndex_;
    Handle<Node> rows_;
    Handle<DigitStrip> points_;
    Handle<Label> countdown_;
    Handle<Node> refillButton_;
    TaskId ticking_{};
};

}  // namespace ms
