#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/core/GameScene.h"
#include "app/db/Reward.h"
#include "app/scenes/shared/EquipHost.h"
#include "app/scenes/shared/WearEditor.h"

namespace ms {

class EnlistRollList;
class EquipShow;
class GunSkillPanel;
class HeroSheet;
class SlotBox;
class StarBox;
class StarRow;
struct Fighter;
namespace msg {
struct EquipInfo;
}

/// One general that the player owns, and where he is raised: level, star, class, skills and the five items that he
/// wears. The strip across the top switches to another general in place. Wear edits are sent as the screen is left by
/// its back button, and before any request that depends on them.
class EnlistRisePrice final : public GameScene, public EquipHost {
public:
    static constexpr const char* kName = "EnlistRisePrice";

    /// `gunCode` names a row of a general that the player owns.
    EnlistRisePrice(MyApp& app, std::string gunCode);
    bool exitsOnBackKey() const override { return true; }

    void onRecv(const Message& message) override;
    void newbieShow() override;

    void Updata(int heroIndex) override;
    void save() override;

private:
    void buildHeroScene(int heroIndex);
    void addFigure(Node& container);
    void openStats();
    void refresh();
    void showLessons();

    // What the controls do
    void openLevelUp();
    void openSkills();
    void starred();
    void slotTapped(int slot);
    void showCandidates(int slot);
    void showRequired(int slot);
    void rememberMade(const msg::EquipInfo& info);
    void openAdvance(int itemIndex);
    void equipBest();
    void classUp();
    void classUpDone(const Fighter& before, std::vector<Reward> refunds);

    WearEditor editor_;
    int heroIndex_ = 0;
    Handle<EnlistRollList> strip_;
    Handle<Node> container_;
    Handle<HeroSheet> sheet_;
    Handle<StarBox> starBox_;
    Handle<StarRow> stars_;
    Handle<SlotBox> slots_;
    /// Strengthening materials have come back from the server during the visit.
    bool canShowRefunds_ = false;
    /// The empty slot tapped last and the item that a synthesis made last, both for the visit.
    int lastSlot_ = 0;
    std::optional<int> made_;
    Handle<EquipShow> required_;
    Handle<GunSkillPanel> skills_;
};

}  // namespace ms
