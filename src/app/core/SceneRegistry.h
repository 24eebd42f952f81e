#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ms {

class GameScene;
class MyApp;

using SceneFactory = std::function<std::unique_ptr<GameScene>(MyApp&)>;

/// The scenes that can be entered by name, with no arguments.
struct SceneRegistry {
    std::map<std::string, SceneFactory> factories;

    template <class T>
    void add() {
        factories[T::kName] = [](MyApp& app) { return std::make_unique<T>(app); };
    }
};

}  // namespace ms
