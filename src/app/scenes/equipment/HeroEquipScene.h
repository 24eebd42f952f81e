#pragma once

#include "app/core/GameScene.h"
#include "app/scenes/shared/EquipHost.h"
#include "app/scenes/shared/WearEditor.h"

namespace ms {

class DragList;
class EquipShow;
class HeroEquipRow;
class Tab;
struct EquipItem;
struct Hero;

/// What every general wears, a row of five slots each, grouped by position. From a slot the player sees the worn
/// item, changes or advances it, or sees what an empty slot requires and makes it. Wearing is edited here and sent
/// once, on every way out.
class HeroEquipScene final : public GameScene, public EquipHost {
public:
    static constexpr const char* kName = "HeroEquipScene";

    explicit HeroEquipScene(MyApp& app);

    void Updata(int heroIndex) override;
    void save() override;
    double onTransitionEnd() override;

private:
    void onRecv(const Message& message) override;
    void showNewPart(int tab);
    void addRow(const Hero& hero);
    void slotTapped(int heroIndex, int slot);
    void showEquipDetails(int heroIndex, int slot, const EquipItem& item);
    void openEquipBar(int heroIndex, int slot);
    void openEquipShow(int heroIndex, int slot);
    void openAdvance(int heroIndex, const EquipItem& item);
    void synthesised(int heroIndex, int slot, const std::vector<int>& before);

    WearEditor editor_;
    Handle<Tab> tabs_;
    Handle<DragList> list_;
    std::vector<Handle<HeroEquipRow>> rows_;
    Handle<EquipShow> equipShow_;
};

}  // namespace ms
