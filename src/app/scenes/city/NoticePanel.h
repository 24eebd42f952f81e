#pragma once

#include "app/common/Panel.h"

namespace ms {

class MyApp;
class ScrollView;
struct Notice;

/// The server's announcements under two tabs; a title opens its text, and a link leads back to the titles.
class NoticePanel final : public NodeOf<NoticePanel, Panel> {
public:
    /// Tabs are hit by these screen rectangles, open at every edge.
    static constexpr Rect kTabAreas[] = {{368, 513, 258, 121}, {645, 513, 252, 121}};

    explicit NoticePanel(MyApp& app);

private:
    void addTabs();
    void selectTab(int tab);
    void showTitles();
    void showNotice(const Notice& notice);
    ScrollView& newList();
    static std::optional<int> tabAt(Vec2 point);

    MyApp& app_;
    int tab_ = 1;
    Handle<Node> background_;
    Handle<ScrollView> list_;
};

}  // namespace ms
