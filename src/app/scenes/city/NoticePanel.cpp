#include "app/scenes/city/NoticePanel.h"

#include "app/common/Button.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "extension/Ui.h"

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
constexpr int kAboveEverything = 10;
/// The foot of the tabs' background, under the list.
constexpr Vec2 kBackgroundFoot{0, -238};
// The link reads as the text it leads back from.
constexpr Color kLinkColor = style::cream;
constexpr double kLinkInset = 20;
/// A release this near its press, on both axes, is a tap; a move this far scrolls.
constexpr double kTapTravel = 20;

bool strictlyInside(const Rect& area, Vec2 point) {
    return point.x > area.x && point.x < area.right() && point.y > area.y && point.y < area.top();
}

}  // namespace

NoticePanel::NoticePanel(MyApp& app) : app_(app) {
    app.record().noticesOpened();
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
        // The labels are drawn on the tab's background; these only answer the touches on them.
        Node& hit = add().named(fmt::format("tab{}", tab)).sized(area.width, area.height).atZ(kAboveEverything);
        hit.at(area.x - screen::cx, area.y - screen::cy);
        // A release on the other tab switches to it; one elsewhere changes nothing.
        hit.listen({.began = [area](const Touch& touch) { return strictlyInside(area, touch.location); },
                    .ended =
                        [this](const Touch& touch) {
                            const auto at = tabAt(touch.location);
                            if (at && *at != tab_) selectTab(*at);
                        },
                    .swallow = true});
    }
    selectTab(1);
}

void NoticePanel::selectTab(int tab) {
    tab_ = tab;
    // The list lies on the background and goes with it.
    if (background_) background_->remove();
    background_ = add<Sprite>(fmt::format("data/notice/tab{}.png", tab)).anchored(anchor::bottom).at(kBackgroundFoot);
    background_->named("tabBackground");
    showTitles();
}

ScrollView& NoticePanel::newList() {
    if (list_) list_->remove();
    ScrollView& list = background_->add<ScrollView>(kList, Axis::vertical).named("noticeList");
    list.setRule({.dragThreshold = kTapTravel});
    list.at(kListCorner - kBackgroundFoot + Vec2{background_->width() / 2, 0});
    list_ = list;
    return list;
}

void NoticePanel::showTitles() {
    ScrollView& list = newList();
    // Copies: a notice that arrives while the board is open replaces the list that these would point into.
    std::vector<Notice> shown;
    for (const Notice& notice : app_.user().noticeInfo.noticeData) {
        if (notice.type == tab_) shown.push_back(notice);
    }
    const double row = kTitlePlate.height + kTitleGap;
    const double length = std::max(kList.height, row * static_cast<double>(shown.size()));
    list.setContentLength(length);
    double top = length;
    for (Notice& notice : shown) {
        auto& title = list.content().add<Button>(ButtonStyle::secondary, notice.title, kTitlePlate).titled(kTitleSize);
        title.named("noticeTitle").at(kList.width / 2, top - row / 2);
        title.tapsWithin(kTapTravel).onTap([this, notice = std::move(notice)] { showNotice(notice); });
        top -= row;
    }
}

void NoticePanel::showNotice(const Notice& notice) {
    ScrollView& list = newList();
    // Unlike the titles, the text moves only when it is longer than the list.
    list.setRule({.dragThreshold = kTapTravel, .scrollsAbove = kList.height});
    Node& content = list.content();
    auto& text = content.add<Label>(notice.content, style::body.sized(kTextSize).wrapped(kList.width - 20));
    auto& link = content.add<ui::Text>("<<返回", style::body.sized(kTextSize).colored(kLinkColor),
                                       [this](ui::Text&) { showTitles(); });
    link.named("noticeBack");
    const double backRow = link.height() + kBackGap;
    const double length = std::max(kList.height, backRow + text.height());
    list.setContentLength(length);
    text.anchored(anchor::topLeft).at(10, length - backRow);
    link.anchored(anchor::bottomRight).at(kList.width - kLinkInset, length - backRow / 2 - link.height() / 2);
    content.add<Shapes>()
        .line({0, 0}, {link.width(), 0}, 1, kLinkColor)
        .at(kList.width - kLinkInset - link.width(), length - backRow / 2 - link.height() / 2);
}

}  // namespace ms
