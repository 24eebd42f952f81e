/*
 * Turns a transition's name into one of four kinds of drawing, and draws a single frame of it from
 * two scenes and a progress between 0 and 1. Many names share a kind and differ at most in
 * direction, so several look the same. draw keeps no state: a frame depends on the transition's
 * own settings and the progress alone.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace ms {
namespace {

using Kind = Transition::Kind;

struct Style {
    std::string_view name;
    Kind kind;
    Vec2 direction;
};

constexpr Style kStyles[] = {
    {"CROSSFADE", Kind::fade},
    {"FADE", Kind::fade},
    {"FADEBL", Kind::tiles, {-1, -1}},
    {"FADEDOWN", Kind::tiles, {0, -1}},
    {"FADETR", Kind::tiles, {1, 1}},
    {"FADEUP", Kind::tiles, {0, 1}},
    {"FLIPANGULAR", Kind::zoom},
    {"FLIPX", Kind::zoom},
    {"FLIPY", Kind::zoom},
    {"JUMPZOOM", Kind::zoom},
    {"MOVEINB", Kind::slide, {0, 1}},
    {"MOVEINL", Kind::slide, {1, 0}},
    {"MOVEINR", Kind::slide, {-1, 0}},
    {"MOVEINT", Kind::slide, {0, -1}},
    {"PAGETURN", Kind::slide, {-1, 0}},
    {"ROTOZOOM", Kind::zoom},
    {"SHRINKGROW", Kind::zoom},
    {"SLIDEINB", Kind::slide, {0, 1}},
    {"SLIDEINL", Kind::slide, {1, 0}},
    {"SLIDEINR", Kind::slide, {-1, 0}},
    {"SLIDEINT", Kind::slide, {0, -1}},
    {"SPLITCOLS", Kind::tiles, {1, 0}},
    {"SPLITROWS", Kind::tiles, {0, 1}},
    {"TURNOFFTILES", Kind::tiles},
    {"ZOOMFLIPANGULAR", Kind::zoom},
    {"ZOOMFLIPX", Kind::zoom},
    {"ZOOMFLIPY", Kind::zoom},
};

/// Tiles that shrink away in a wave along `direction`.
void drawTiles(Renderer& renderer, Vec2 direction, double progress) {
    constexpr double kTile = 80;
    constexpr double kWaveWidth = 0.35;
    // How far the screen reaches along the direction. The floor of 1 avoids dividing by zero when
    // there is no direction; all tiles then have turn 0.5 and shrink together.
    const double reach = std::max(1.0, std::abs(direction.x) * screen::width + std::abs(direction.y) * screen::height);
    for (double y = kTile / 2; y < screen::height; y += kTile) {
        for (double x = kTile / 2; x < screen::width; x += kTile) {
            const double turn = 0.5 + (Vec2{x, y} - screen::center).dot(direction) / reach;
            // A tile with turn 0 shrinks while progress goes from 0 to 0.35, and one with turn 1
            // from 0.65 to 1, so the wave begins and ends exactly with the transition.
            const double gone = std::clamp((progress - turn * (1 - kWaveWidth)) / kWaveWidth, 0.0, 1.0);
            const double side = kTile * (1 - gone);
            renderer.fill(Rect::around({x, y}, {side, side}), {});
        }
    }
}

DrawState shifted(Vec2 offset) {
    return {.transform = Transform::from(offset, 0, {1, 1})};
}

}  // namespace

std::optional<Transition> Transition::named(std::string_view name, double seconds) {
    constexpr std::string_view kPrefix = "TRANSITION";
    std::string key(name);
    // The cast matters, because toupper is undefined for the negative values that a plain char may
    // hold.
    for (char& letter : key) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (key.starts_with(kPrefix)) key.erase(0, kPrefix.size());
    // "TransitionSlideInL" and "slideinl" both arrive here as "SLIDEINL". A random pick becomes a
    // name from the table, so the search below finds it.
    if (key == "RANDOM") key = engine().effectsRandom().pick(kStyles).name;

    const auto* style = std::ranges::find(kStyles, key, &Style::name);
    if (style != std::end(kStyles)) return Transition{style->kind, seconds, style->direction};
    logLine("display.wrapSceneWithTransition() - invalid transitionType {}", name);
    return std::nullopt;
}

void Transition::draw(Renderer& renderer, Node& from, Node& to, double progress) const {
    Node& nearer = progress < 0.5 ? from : to;
    // Runs from 1 at either end to 0 halfway, where the scenes change places. A fade is then fully
    // covered and a zoom shrunk to nothing, which hides the switch.
    const double fromMiddle = std::abs(2 * progress - 1);
    switch (kind) {
        case Kind::fade:
            nearer.visit(renderer, {});
            renderer.fill(screen::bounds, DrawState{}.tinted(color).faded(1 - fromMiddle));
            break;
        case Kind::zoom:
            // The offset makes up for the scaling, so the middle of the screen stays put: at scale
            // 0.5 it is half the centre plus half the centre.
            nearer.visit(renderer, {Transform::from(screen::center * (1 - fromMiddle), 0, {fromMiddle, fromMiddle})});
            break;
        case Kind::slide: {
            const Vec2 way{direction.x * screen::width, direction.y * screen::height};
            from.visit(renderer, shifted(way * eased(Ease::inOut, progress)));
            // Stays exactly one screen behind the outgoing scene, so no gap opens. With direction
            // {1, 0} it comes in from x = -width while the other leaves to the right.
            to.visit(renderer, shifted(way * (eased(Ease::inOut, progress) - 1)));
            break;
        }
        case Kind::tiles:
            to.visit(renderer, {});
            // The incoming scene is whole underneath; the outgoing one is drawn through the
            // shrinking tiles.
            renderer.masked([&] { drawTiles(renderer, direction, progress); }, [&] { from.visit(renderer, {}); });
            break;
    }
}

}  // namespace ms
