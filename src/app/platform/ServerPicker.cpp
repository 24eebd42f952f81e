#include "app/platform/ServerPicker.h"

#include "app/common/DragList.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "engine/base/Files.h"
#include "engine/base/OneBased.h"

namespace ms {
namespace {

constexpr int kServersPerZone = 10;
constexpr int kTilesPerRow = 2;

// From the picker's centre.
// Five tabs show; the column scrolls when there are more.
constexpr Rect kTabColumn{-387, -147, 190, 344};
constexpr double kTabPitch = 70;
constexpr Rect kPage{-195, -190, 575, 387};
constexpr double kLegendY = -207;
constexpr int kTabTextSize = 24;

// Within the page.
constexpr Size kTileCell{282, 70};
/// Inside the page's rim.
constexpr double kPageMargin = 14;
constexpr double kHeaderHeight = 46;

/// Server and role names: white on the tiles, with a thin black rim.
const TextStyle kTileText{.size = 22, .outlineColor = Color::black(), .outlineSize = 1};

/// A press on a tab or a tile is a tap when it lifts within this of where it came down, on both axes.
constexpr double kTapTravel = 20;

/// The picker's lists follow the finger only after 20 px on either axis, and are put back between their ends when it
/// lets go. They move only when what they hold is longer than `window`, and come to rest up to `pastEnd` beyond their
/// end. Their tabs and tiles keep the touch and judge it by where it lifts.
DragList& steady(DragList& list, double window, double pastEnd) {
    list.setRule({.dragThreshold = kTapTravel,
                  .start = ScrollRule::Start::eitherAxis,
                  .scrollsAbove = window,
                  .whileMoving = ScrollRule::Hold::free,
                  .onRelease = ScrollRule::Rest::clamp,
                  .restsPastEnd = pastEnd,
                  .takesTouch = false});
    return list;
}

std::string tabPicture(bool selected) {
    return selected ? "data/login/myServerBase.png" : "data/login/base.png";
}

/// A grid of server tiles that hangs from a height of the page. It does not scroll.
DragList& addTileGrid(Node& page, double top, double height) {
    auto& grid =
        page.add<DragList>(Size{kTileCell.width * kTilesPerRow, height}, kTileCell, Axis::vertical, kTilesPerRow);
    grid.at((kPage.width - grid.width()) / 2, top - height);
    grid.setScrollEnabled(false);
    return grid;
}

/// Gives the height at which the header ends.
double addHeader(Node& page, const std::string& picture, double top) {
    page.add<Sprite>(picture).anchored(anchor::left).at(2 * kPageMargin, top - kHeaderHeight / 2);
    return top - kHeaderHeight;
}

/// Offers the account's roles on one server.
class RoleChooser final : public Panel {
public:
    RoleChooser(MyApp& app, const ServerEntry& server) {
        constexpr Size kFrame{564, 584};
        constexpr Size kCell{237, 94};
        constexpr Size kWindow{kCell.width * kTilesPerRow, 473};
        constexpr Size kListBox{571, 543};
        /// The rows come to rest with their last one this far above the window's bottom.
        constexpr double kPastLastRow = 18;

        addFrame(kFrame, {.picture = "data/common/generalbg3.png",
                          .closePicture = "data/common/close1.png",
                          .closePressed = "data/common/close2.png"});
        add<Sprite>("data/login/choice_zi.png").at(0, kFrame.height / 2);
        add<NineSlice>("data/rechargeActivety/base2.png", kListBox).at(0, -10);
        auto& list = steady(add<DragList>(kWindow, kCell, Axis::vertical, kTilesPerRow), kWindow.height, kPastLastRow);
        list.at(Vec2{0, -10} - kWindow.center());
        for (const std::string& name : *server.roles) {
            const int role = list.count() + 1;
            Button& tile = list.append<Button>("data/login/roleBase.png").named(fmt::format("role{}", role));
            tile.add<Label>(name, kTileText).at(tile.center());
            tile.tapsWithin(kTapTravel).onTap([&app, server, role] {
                app.session().road().selectServer(server, role);
            });
        }
    }
};

}  // namespace

ServerPicker::ServerPicker(MyApp& app, ServerTable table) : app_(app), table_(std::move(table)) {
    setName("serverPicker");
    const Sprite& box = add<Sprite>("data/login/serveBox.png");
    add<Sprite>("data/login/changeserve_zi.png").at(0, box.height() / 2);
    add<Button>("data/common/close1.png", "data/common/close2.png")
        .named("close")
        .at(box.center() - Vec2{14, 14})
        .onTap([this] { closeTapped(); });
    add<NineSlice>("data/common/generalbg3.png", kPage.width, kPage.height).at(kPage.center());
    page_ = add<Node>().at(kPage.x, kPage.y);

    addTabs();
    addLegend();
    showTab(1);
}

void ServerPicker::addTabs() {
    // The last tab comes to rest a little below the window's bottom.
    constexpr double kShortOfLastTab = -7;
    auto& column =
        steady(add<DragList>(kTabColumn.size(), Size{kTabColumn.width, kTabPitch}), kTabColumn.height, kShortOfLastTab);
    column.at(kTabColumn.x, kTabColumn.y);

    const int servers = static_cast<int>(table_.allServer.size());
    const int zones = std::max(1, (servers + kServersPerZone - 1) / kServersPerZone);
    for (int zone = 0; zone <= zones; ++zone) {
        const int last = zone * kServersPerZone;
        Button& tab = column.append<Button>(tabPicture(false)).named(fmt::format("tab{}", zone + 1));
        tab.titled(kTabTextSize);
        tab.setCaption(zone == 0 ? "我的服务器" : fmt::format("{}-{}区", last - kServersPerZone + 1, last));
        tabs_.emplace_back(tab.tapsWithin(kTapTravel).onTap([this, zone] { showTab(zone + 1); }));
    }
}

void ServerPicker::addLegend() {
    constexpr double kPitch = 120;
    constexpr double kLeft = -130;
    for (int state = 1; state <= ServerEntry::kClosed; ++state) {
        const double x = kLeft + (state - 1) * kPitch;
        add<Sprite>(fmt::format("data/login/state{}.png", state)).at(x, kLegendY);
        add<Sprite>(fmt::format("data/login/state{}_zi.png", state)).anchored(anchor::left).at(x + 16, kLegendY);
    }
}

void ServerPicker::showTab(int tab) {
    for (const auto& button : tabs_) {
        button->setImages({tabPicture(&button == &nth(tabs_, tab))});
    }
    page_->removeChildren();
    if (tab == 1) return showOwnServers();
    showZone(tab - 1);
}

void ServerPicker::showOwnServers() {
    double top = addHeader(*page_, "data/login/latelyServer.png", kPage.height - kPageMargin);
    if (const ServerEntry* recent = table_.oldServer(engine().files())) {
        addTile(addTileGrid(*page_, top, kTileCell.height), *recent, "recentServer");
    }

    top = addHeader(*page_, "data/login/haveRole.png", top - kTileCell.height - kPageMargin);
    DragList& grid = addTileGrid(*page_, top, top - kPageMargin);
    for (const ServerEntry& server : table_.allServer) {
        if (server.roles) addTile(grid, server, fmt::format("server{}", server.index));
    }
}

void ServerPicker::showZone(int zone) {
    DragList& grid = addTileGrid(*page_, kPage.height - kPageMargin, kPage.height - 2 * kPageMargin);
    for (int index = (zone - 1) * kServersPerZone + 1; index <= zone * kServersPerZone; ++index) {
        const ServerEntry* server = findNth(table_.allServer, index);
        if (server) addTile(grid, *server, fmt::format("server{}", index));
    }
}

void ServerPicker::addTile(DragList& list, const ServerEntry& server, const std::string& name) {
    const bool closed = server.state == ServerEntry::kClosed;
    Button& tile = list.append<Button>(closed ? "data/login/serveDark.png" : "data/login/serveLight.png").named(name);
    tile.setTouchable(!closed);
    tile.tapsWithin(kTapTravel).onTap([this, &server] { pick(server); });

    const double middle = tile.height() / 2 + 1;
    tile.add<Sprite>(fmt::format("data/login/state{}.png", server.state)).at(34, middle);
    tile.add<Label>(server.name, kTileText).anchored(anchor::left).at(56, middle);
    if (server.recommended) tile.add<Sprite>("data/login/recommend.png").at(tile.width() - 30, tile.height() - 10);
}

void ServerPicker::pick(const ServerEntry& server) {
    constexpr ModalOptions kChooserLayer{.alpha = 157, .z = 10, .position = screen::center, .pop = false};
    if (!server.roles || server.roles->size() <= 1) return app_.session().road().selectServer(server, 1);
    // On the picker's own layer, so that both go together.
    parent()->add<ModalLayer>(kChooserLayer).present(std::make_unique<RoleChooser>(app_, server));
}

}  // namespace ms
