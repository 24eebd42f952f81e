#pragma once

#include "app/core/GameScene.h"

namespace ms {

class Button;
class Label;
namespace db {
struct ActivitySeries;
}

/// The three difficulties of one activity series, the attempts left today and the paid reset of them.
class ActivitySelectScene final : public GameScene {
public:
    static constexpr const char* kName = "ActivitySelectScene";

    ActivitySelectScene(MyApp& app, std::string seriesCode);

private:
    void addDifficulties(const db::ActivitySeries& series);
    void press(const std::string& difficultyCode, int stageId);
    void enter(int stageId);
    void offerReset();
    void showAttempts();

    std::string seriesCode_;
    const db::ActivitySeries* series_ = nullptr;
    Handle<Label> attempts_;
    Handle<Button> reset_;
    bool starting_ = false;
};

}  // namespace ms
