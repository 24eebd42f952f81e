#pragma once

#include <optional>
#include <vector>

#include "app/core/GameScene.h"
#include "app/db/Reward.h"
#include "app/rules/StageNavigation.h"

namespace ms {

class Button;
class Label;
class StagePage;
namespace db {
struct Stage;
}

/// The briefing of one campaign stage, normal or elite, with the ways into it: play, sweep and repeated sweep.
/// The arrows page through the stages of the same difficulty that are open.
class ReadyScene final : public GameScene {
public:
    static constexpr const char* kName = "ReadyScene";

    /// Without a stage, the current one; without a difficulty, the stage's own.
    explicit ReadyScene(MyApp& app, std::optional<int> stageId = {}, std::optional<Difficulty> difficulty = {});
    bool exitsOnBackKey() const override { return true; }

    double onTransitionEnd() override { return starting_ ? kStartDelay : 0; }
    void onRecv(const Message& message) override;

private:
    static constexpr double kStartDelay = 0.5;
    enum class Entry { battle, sweep, repeatedSweep };

    // The frame and the pages.
    void addFrame();
    void onPage(int direction);
    void addEntryButtons();
    void refreshAttempts();
    void refreshRepeatSweep();
    /// After a sweep or a reset: the attempts and the buttons that hang on them, and nothing else.
    void refreshEntries();
    const std::map<int, StageRecord>& records() const;
    const StageRecord* record() const;

    // Going in.
    void play();
    void pressSweep(Entry sweep);
    void showSweepDialog(Entry sweep);
    /// The main seat and the elite attempts; false, after saying so, when either stops the entry.
    bool passesChecks();
    void costEnergy(Entry entry);
    /// Through the props panel for a battle, once the props are open.
    void sendEntry(Entry entry);
    void requestEntry(Entry entry);
    void onCostOk(Entry entry);
    void offerReset();
    void buyReset();

    int stageId_ = 0;
    Difficulty difficulty_;
    const db::Stage* stage_ = nullptr;
    Handle<Node> holder_;
    Handle<StagePage> page_;
    Handle<Button> prior_;
    Handle<Button> next_;
    Handle<Node> buttons_;
    Handle<Button> repeatSweep_;
    Handle<Label> attempts_;
    Handle<Button> addAttempts_;
    bool starting_ = false;
    /// The chests as the last sweep press rolled them, which the sweep's box shows.
    std::vector<std::vector<Reward>> chests_;
};

}  // namespace ms
