#pragma once

#include "app/core/GameScene.h"
#include "app/db/Reward.h"

namespace ms {

class Button;
class Label;
class Node;

namespace db {
struct DayCheck;
}

/// The monthly sign-in: the month's calendar of daily rewards, today's reward with its claim, and five boxes for the
/// days signed. It asks the server for the month on entry and is built from its answer; only the two claims change
/// it afterwards.
class SignInScene final : public GameScene {
public:
    static constexpr const char* kName = "SignInScene";
    static constexpr int kBoxes = 5;

    explicit SignInScene(MyApp& app);

private:
    void build();
    void showDayBox(int month, int today);
    void addToday();
    void changeBtn();
    void addBoxes(int month);
    void changeAllBox();
    void signToday();
    void pressBox(int box);
    void daySigned();
    void boxOpened(int box);
    bool boxClaimed(int box) const;
    int boxDays(int box) const;

    Handle<Node> page_;
    Handle<Label> total_;
    Handle<Button> claim_;
    Handle<Node> obtained_;
    std::vector<Handle<Node>> boxes_;
    std::vector<Handle<Node>> tiles_;
    const db::DayCheck* todayData_ = nullptr;
    int month_ = 0;
    int today_ = 0;
    bool isDouble_ = false;
};

}  // namespace ms
