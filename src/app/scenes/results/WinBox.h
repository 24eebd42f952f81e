#pragma once

#include "app/rules/SweepGoods.h"
#include "app/scenes/results/ResultReport.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {

class Button;
class Exchange;
class ChestDrops;
class PriceTag;
class WinEndScreen;

struct WinBoxMode {
    /// From the stage briefing: three stars, no battle money, and the box closes itself at the end.
    bool sweep = false;
    /// A sweep of many attempts, which shows all that they brought instead of chests.
    bool repeated = false;
    /// Once the server has booked the clear, before the box shows.
    std::function<void()> onBooked;
};

/// What a won stage brings. It reports the result as it is built and stays hidden until the server has booked it;
/// then a tap goes from the star banner to the chests, of which the first is free and the others cost diamonds,
/// and from there to the end screen. A refused or lost report still leaves the way back.
class WinBox : public NodeOf<WinBox> {
public:
    WinBox(MyApp& app, BattleResult result, WinBoxMode mode = {});

private:
    enum class Phase { hidden, banner, chests, summary, end };

    void report();
    void awaitBooking(Exchange& exchange);
    void keepSweepGoods(const msg::SweepChapterResult& result);
    void booked();
    void unbooked();
    void countProgress();
    void countBookedClears();
    void reveal();

    void addBanner();
    void addEarnings(Node& banner);
    void addChestPanel();
    void addChest(Node& panel, int index, double x);
    void addSweepGoods(const PublicMethod::SweepItem& goods);

    void tapped();
    void showChests();
    void tapChest(int index);
    void chestOpened(int index);
    void refreshPrices();
    void summarize();
    void finish();

    MyApp& app_;
    BattleResult result_;
    WinBoxMode mode_;
    ResultSums sums_;
    int starsBefore_ = 0;
    int sweepsBefore_ = 0;
    /// How many clears the server granted: more than one only for a repeated sweep.
    int clears_ = 1;
    Phase phase_ = Phase::hidden;
    bool booked_ = false;
    bool pending_ = false;
    int opened_ = 0;

    struct Chest {
        Handle<Button> button;
        Handle<PriceTag> price;
        bool open = false;
    };
    std::vector<Chest> chests_;
    PublicMethod::SweepItem sweepGoods_;
    Handle<Node> banner_;
    Handle<Node> panel_;
    Handle<Sprite> hint_;
    Handle<ChestDrops> drops_;
    Handle<WinEndScreen> end_;
};

}  // namespace ms
