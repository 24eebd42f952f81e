#pragma once

#include <vector>

#include "app/core/GameScene.h"

namespace ms {

class DragList;
class Tab;

namespace db {
struct Gun;
}

/// The generals' hall: a card for every general of the game, owned or not, on a tab of all and one for each seat
/// kind. An owned general's card opens his screen; the others recruit from star tokens or lead to where they come.
class EnlistScene final : public GameScene {
public:
    static constexpr const char* kName = "EnlistScene";

    explicit EnlistScene(MyApp& app);

    void onRecv(const Message& message) override;
    void newbieShow() override;

private:
    /// Classifies and sorts the cards; done on entry and after a recruit, so other changes wait for the next entry.
    void sortRoster();
    void showTab(int tab);
    void addUnownedBanner();
    void recruit(const db::Gun& row);
    void recruited(const db::Gun& row);
    void tokensShort(const db::Gun& row);
    /// The general's trial battle, on a prepared record.
    void tryOut(const db::Gun& row);

    Handle<Tab> tabs_;
    Handle<DragList> list_;
    /// Every card's row, in the all-tab order.
    std::vector<const db::Gun*> roster_;
};

}  // namespace ms
