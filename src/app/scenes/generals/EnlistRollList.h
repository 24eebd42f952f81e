#pragma once

#include <functional>
#include <map>

#include "engine/scene/Node.h"

namespace ms {

class DragList;
class MyApp;

/// The strip of all the player's generals across the top of a general's screen. A tap on one shows him.
class EnlistRollList final : public NodeOf<EnlistRollList> {
public:
    EnlistRollList(MyApp& app, std::function<void(int heroIndex)> onPick);

    /// Draws the frames anew after a general's class has changed; none is highlighted then.
    void changeHero();
    void selectHero(int heroIndex);

private:
    void build();
    Node& addPortrait(int heroIndex);

    MyApp& app_;
    std::function<void(int)> onPick_;
    Handle<DragList> list_;
    std::map<int, Handle<Node>> portraits_;
};

}  // namespace ms
