#pragma once

#include <array>
#include <functional>
#include <optional>

#include "app/common/Panel.h"
#include "app/scenes/generals/SoulFeed.h"

namespace ms {

class Bar;
class DigitStrip;
class MyApp;

namespace db {
struct Material;
}

/// Feeds souls to a general. A tap feeds one; holding a soul feeds a batch that grows each second. Each batch is one
/// request; the panel shows the level that it will bring, and the server settles it.
class HeroUpgrade final : public NodeOf<HeroUpgrade, Panel> {
public:
    /// Its dim lies on the host screen under the screen's tutorial.
    static constexpr ModalOptions kLayer{.alpha = 157, .z = 30, .pop = false};

    /// `onLevelled` runs after each batch that the server accepts.
    HeroUpgrade(MyApp& app, const Hero& hero, std::function<void()> onLevelled);

private:
    struct Tile {
        const db::Material* soul = nullptr;
        std::optional<int> stock;  ///< Set at the tile's first press.
        Handle<DigitStrip> count;
    };
    struct Press {
        int tile = 0;
        int batch = 0;
        int shown = 0;
        double held = 0;
        double step = 0;
        bool shortageShown = false;
    };

    void addTile(int tile, Vec2 at);
    bool pressed(int tile, const Touch& touch);
    void released(const Touch& touch);
    void lifted();
    void hold(double dt);
    void tap();
    /// One more soul of the batch on show; false when the feed stops.
    bool showOne();
    void send(int souls, bool capped);
    void stopFeeding();
    void restartPress();
    void refresh();
    void refuse(SoulFeed::Outcome outcome);
    void shortage();
    int stockOf(int tile) const;

    MyApp& app_;
    int heroIndex_;
    std::function<void()> onLevelled_;
    SoulFeed feed_;
    std::array<Tile, 4> tiles_;
    std::optional<Press> press_;
    TaskId updating_{};
    int drawnLevel_ = 0;
    Handle<Node> level_;
    Handle<Bar> bar_;
    Handle<Node> portrait_;
};

}  // namespace ms
