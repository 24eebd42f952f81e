#pragma once

#include <functional>

#include "app/common/Panel.h"

namespace ms {

class Button;
class Label;
class MyApp;

/// Turns star tokens into the general's next star. It shows the tokens held against those needed; with too few,
/// the button offers the ways to get more instead of asking the server.
class StarBox final : public NodeOf<StarBox, Board> {
public:
    static constexpr Size kSize{230, 330};

    /// `onStarred` runs after the server has raised the star.
    StarBox(MyApp& app, int heroIndex, std::function<void()> onStarred);

    /// Hides the box at the highest star.
    void refresh();

private:
    void starUp();

    MyApp& app_;
    int heroIndex_;
    std::function<void()> onStarred_;
    Handle<Label> count_;
    Handle<Button> button_;
    Handle<Node> glow_;
};

}  // namespace ms
