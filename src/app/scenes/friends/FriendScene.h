#pragma once

#include <string>

#include "app/core/GameScene.h"
#include "app/net/messages/Friends.h"

namespace ms {

class Button;
class Panel;
class Tab;
class Label;
class TextBox;

/// The game friends, and the friends of a social login on a tab of their own, six to a page: energy gifts to give and
/// collect, deletion, a larger limit, and the way to new friends through a search or the server's recommendations.
class FriendScene final : public GameScene {
public:
    static constexpr const char* kName = "FriendScene";
    static constexpr int kRowsAPage = 6;

    explicit FriendScene(MyApp& app);
    bool exitsOnBackKey() const override { return true; }

    void onRecv(const Message& message) override;

private:
    void addTitle();
    void selectTab(int type);
    /// The list of the tab shown.
    const std::vector<FriendRecord>& shownList() const;
    void markGiven(const std::string& friendID);
    bool gameTab() const;
    void addControls();
    void addCounters();
    void requestList();
    void drawPage();
    void turnPage(int step);
    int pageCount() const;
    void setDeleteMode(bool on);
    void toggleTick(const std::string& id);
    bool isTicked(const std::string& id) const;
    void confirmDelete();
    void give(const std::string& id);
    void collect();
    void askDetail(const std::string& id);
    void expandLimit();
    void search();
    void recommend();
    void refreshCounters();
    void firstPage();
    void continueList(const std::vector<FriendRecord>& records);

    int type_ = 2;
    int page_ = 1;
    /// How many list positions have been drawn since the tab's first page: a later page is written after them.
    int drawn_ = 0;
    /// A page was asked for, and the next list that comes continues the one held.
    bool continuing_ = false;
    bool deleting_ = false;
    std::vector<msg::GasGift> gifts_;
    /// All but the top bar: it slides as the scene is entered and left.
    Handle<Node> controls_;
    Handle<Node> rows_;
    Handle<Button> previous_, next_, collect_, expand_, delete_;
    Handle<Tab> tabs_;
    Handle<Label> giftsLeft_, counter_;
    Handle<TextBox> searchBox_;
    Handle<Node> normalControls_, deleteControls_;
    Handle<Panel> detail_;
};

}  // namespace ms
