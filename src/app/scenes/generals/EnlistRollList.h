#pragma once

#include <functional>
#include <map>

#include "engine/scene/Node.h"

namespace ms {

class Control;
class DragList;
class MyApp;

/// The strip of all the player's generals across the top of a general's screen. A tap on one shows him.
class EnlistRollList final : public NodeOf<EnlistRollList> {
public:
    EnlistRollList(MyApp& app, std::function<void(int heroIndex)> onPick);

    /// Draws one general's portrait anew in its place after his class has changed; it is not highlighted then.
    void changeHero(int heroIndex);
    void selectHero(int heroIndex);

private:
    void build();
    Control& addPortrait(int heroIndex);
    void drawPortrait(Control& cell, int heroIndex);

    MyApp& app_;
    std::function<void(int)> onPick_;
    Handle<DragList> list_;
    std::map<int, Handle<Control>> portraits_;
};

}  // namespace ms
