#pragma once

#include "app/core/GameScene.h"
#include "app/scenes/results/Results.h"
#include "app/scenes/story/Drama.h"

namespace ms {

/// For developers only, and reached by name alone: plays each way that a battle can end, and the story overlays,
/// against the real server, without a battle. The stage is entered first, as the briefing would, but for the result
/// that the server refuses because nobody entered its stage.
class ResultPreviewScene final : public GameScene, public StoryHost {
public:
    static constexpr const char* kName = "ResultPreviewScene";

    explicit ResultPreviewScene(MyApp& app);

    void dramaShow() override {}
    void resume() override {}

private:
    void enterThen(std::function<void()> then);
    BattleResult resultOf(int stars) const;
    void win(int stars);
    void lose();
    void activityWin();
    void endless();
    void story(int type);
};

}  // namespace ms
