#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/Panel.h"
#include "app/net/messages/Friends.h"

namespace ms {

class Button;
class DragList;
class MyApp;

/// The energy that friends have sent: collected one giver at a time or all at once.
class GiftsPanel final : public Panel {
public:
    /// `host` keeps the replies alive when the panel is closed first; `gifts` is the host's list, which a
    /// collection shortens; `changed` runs after each.
    GiftsPanel(MyApp& app, Node& host, std::vector<msg::GasGift>& gifts, std::function<void()> changed);

private:
    void drawRows();
    /// Whether the request is the collect-all button's or one row's.
    enum class Scope { one, all };
    void collect(std::vector<std::string> ids, Scope scope);
    void takeAway(const std::vector<std::string>& ids);
    void updateHint();
    void tapped(const Touch& touch);

    MyApp& app_;
    Node& host_;
    std::vector<msg::GasGift>& gifts_;
    std::function<void()> changed_;
    Handle<DragList> list_;
    Handle<Button> collectAll_;
    Handle<Node> hint_;
    /// Only a list that outgrew its window at opening shows the hint.
    bool tallAtOpening_ = false;
    std::vector<std::pair<std::string, Handle<Node>>> rows_;
};

}  // namespace ms
