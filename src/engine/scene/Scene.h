#pragma once

#include "engine/scene/Node.h"

namespace ms {

/// The root of what is on the screen; exactly one runs at a time.
class Scene : public Node {
public:
    explicit Scene(std::string name = "<unknown-scene>") {
        setName(std::move(name));
        setSize(screen::size);
    }

    /// Called after `onEnter`, once the scene is fully on the screen.
    virtual void onTransitionFinished() {}
};

/// How one scene gives way to the next.
struct Transition {
    enum class Kind { fade, tiles, slide, zoom };

    Kind kind = Kind::fade;
    double seconds = 0.2;
    /// Where tiles vanish to, or a slide goes.
    Vec2 direction;
    /// What a fade passes through.
    Color color = Color::black();

    /// Letter case and a leading "Transition" do not matter. An unknown name is logged and gives nothing.
    static std::optional<Transition> named(std::string_view name, double seconds = 0.2);

    void draw(Renderer& renderer, Node& from, Node& to, double progress) const;
};

}  // namespace ms
