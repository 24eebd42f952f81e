#pragma once

#include <map>

#include "app/core/SceneParts.h"
#include "app/db/TextRows.h"

namespace ms {

class Database;
class GameScene;
class MyApp;
class RichText;
struct User;

/// One step of the tutorial: the guide, her lines, a finger, and the one hole through which touches reach the screen.
/// Screens get it from the hooks of Tutorial.h, or from `MyApp::addNewbie` where they have rules of their own.
class Newbie final : public TutorialOverlay {
public:
    /// The overlay of the step that is due, or of the options' side tutorial; null when it is not for this scene.
    static std::unique_ptr<TutorialOverlay> create(MyApp& app, GameScene& scene, NewbieOptions options);
    /// Whether the conditions of the step that is due hold: in battle, at that stage and wave.
    static bool IsAddNewbie(const User& user, const Database& database, std::optional<int> stageId = {},
                            std::optional<int> wave = {});
    /// The battle tips of a stage, in the table's order.
    static std::vector<db::NewbieTip> getNewbieTipeData(const Database& database, int stageId);

    Newbie(GameScene& scene, const db::NewbieStep& step, NewbieOptions options);

    bool built() const override { return built_; }
    void Complete() override;

private:
    /// What a touch is good for, decided as it begins.
    enum class Use { reading, blocked, passing };

    void build();
    void addHole();
    void addTalkBox();
    void showLine(std::size_t line);
    void addFinger();
    void addDragFinger(Vec2 from, Vec2 to);

    bool linesRemain() const { return line_ + 1 < step_.talk.size(); }
    bool inHole(Vec2 point) const { return step_.click && step_.click->contains(point); }
    bool tapsToContinue() const { return !options_.code && step_.type == db::NewbieStyle::hubBubble; }
    void touched(TouchPhase phase, const Touch& touch);
    bool swallows(TouchPhase phase, const Touch& touch);

    GameScene& scene_;
    const db::NewbieStep& step_;
    NewbieOptions options_;
    bool built_ = false;
    std::size_t line_ = 0;
    std::map<int, Use> touches_;
    Handle<RichText> text_;
};

}  // namespace ms
