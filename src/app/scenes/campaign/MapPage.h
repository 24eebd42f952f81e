#pragma once

#include <functional>

#include "app/rules/StageNavigation.h"
#include "engine/scene/Node.h"

namespace ms {

class MyApp;

/// One page of the chapter map: the page's picture with an icon for each of its ten stages, in screen coordinates.
/// An open stage is a button that `onOpen` is told of; a closed one is a lock.
class MapPage final : public NodeOf<MapPage> {
public:
    MapPage(MyApp& app, int chapter, int page, Difficulty difficulty, std::function<void(int stageId)> onOpen);

    /// Lets the icons grow in after the delay.
    void popIn(double delay);

private:
    void addIcon(const std::string& code, int place, Vec2 at);
    std::unique_ptr<Node> openIcon(int stageId, int place, int stars);

    MyApp& app_;
    Difficulty difficulty_;
    std::function<void(int)> onOpen_;
    std::vector<Node*> icons_;
};

}  // namespace ms
