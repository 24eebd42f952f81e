#include "app/scenes/city/NoticePanel.h"

#include "app/common/Button.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

namespace ms {
namespace {

constexpr Size kPanel{620, 520};
constexpr Size kList{600, 375};
constexpr Vec2 kListCorner{-kList.width / 2, -228};
constexpr Size kTitlePlate{520, 64};
constexpr double kTitleGap = 15;
constexpr double kBackGap = 30;
constexpr int kTitleSize = 26;
constexpr int kTextSize = 20;
constexpr const char* kTabNames[] = {"公告", "活动"};

bool strictlyInside(const Rect& area, Vec2 point) {
    return point.x > area.x && point.x < area.right() && point.y > area.y && point.y < area.top();
}

}  // namespace

NoticePanel::NoticePanel(MyApp& app) : app_(app) {
    app.user().isOpenNotice = true;
    addFrame("", kPanel);
    addTabs();
    showTitles();
}

std::optional<int> NoticePanel::tabAt(Vec2 point) {
    for (int tab = 1; tab <= 2; ++tab) {
        if (strictlyInside(kTabAreas[tab - 1], point)) return tab;
    }
    return std::nullopt;
}

void NoticePanel::addTabs() {
    for (int tab = 1; tab <= 2; ++tab) {
        const Rect area = kTabAreas[tab - 1];
        const Vec2 middle = area.center() - screen::center;
        Node& look = add().named(fmt::format("tab{}", tab)).sized(area.width - 20, 60).anchored(anchor::center);
        look.at(middle.x, kPanel.height / 2 - 30);
        look.add<Board>(PanelStyle::card, look.width(), look.height()).anchored(anchor::bottomLeft);
        look.add<Label>(kTabNames[tab - 1], style::caption.sized(28)).anchored(anchor::center).at(look.center());
        tabLooks_.emplace_back(look);
    }
    // Takes only the touches that begin on a tab; a release on the other tab switches to it.
    listen({.began = [](const Touch& touch) { return tabAt(touch.location).has_value(); },
            .ended =
                [this](const Touch& touch) {
                    const auto tab = tabAt(touch.location);
                    if (tab && *tab != tab_) selectTab(*tab);
                },
            .swallow = true});
    selectTab(1);
}

void NoticePanel::selectTab(int tab) {
    tab_ = tab;
    for (int at = 1; at <= 2; ++at) tabLooks_[at - 1]->setGrey(at != tab);
    showTitles();
}

ScrollView& NoticePanel::newList() {
    if (list_) list_->remove();
    ScrollView& list = add<ScrollView>(kList, Axis::vertical).named("noticeList").at(kListCorner);
    list_ = list;
    return list;
}

void NoticePanel::showTitles() {
    ScrollView& list = newList();
    std::vector<const Notice*> shown;
    for (const Notice& notice : app_.user().noticeInfo.noticeData) {
        if (notice.type == tab_) shown.push_back(&notice);
    }
    const double row = kTitlePlate.height + kTitleGap;
    const double length = std::max(kList.height, row * static_cast<double>(shown.size()));
    list.setContentLength(length);
    double top = length;
    for (const Notice* notice : shown) {
        auto& title = list.content().add<Button>(ButtonStyle::secondary, notice->title, kTitlePlate);
        title.named("noticeTitle").at(kList.width / 2, top - row / 2);
        title.onTap([this, notice] { showNotice(*notice); });
        top -= row;
    }
}

void NoticePanel::showNotice(const Notice& notice) {
    ScrollView& list = newList();
    auto& text = list.content().add<Label>(notice.content, style::body.sized(kTextSize).wrapped(kList.width - 20));
    constexpr Size kBackLink{120, 40};
    const double backRow = kBackLink.height + kBackGap;
    const double length = std::max(kList.height, backRow + text.height());
    list.setContentLength(length);
    text.anchored(anchor::topLeft).at(10, length - backRow);

    auto& link = list.content().add<Button>(ButtonStyle::blue, "<<返回", kBackLink).named("noticeBack");
    link.at(kList.width - 80, length - backRow / 2);
    link.onTap([this] { showTitles(); });
}

}  // namespace ms
