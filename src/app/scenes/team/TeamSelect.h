#pragma once

#include "app/scenes/shared/HeroBag.h"
#include "app/user/Loadout.h"
#include "engine/nodes/Label.h"

namespace ms {

class DigitStrip;
class MyApp;

/// The five seats of the current mothership with the generals that man them, the lineup's combat power and, outside
/// the endless lobby, the mothership's values. Generals come in from the roster beside it and are dragged between
/// seats; locked seats open for gold. Read-only, it shows the saved lineup.
class TeamSelect final : public NodeOf<TeamSelect>, public HeroDropTarget {
public:
    enum class Mode { campaign, endless };
    static constexpr Size kBoard{540, 500};

    TeamSelect(MyApp& app, bool readOnly, Mode mode = Mode::campaign);

    /// Wires the roster on the left, which then shows the lineup's generals marked.
    void setLeftNode(HeroBag& roster);
    std::optional<Placed> onDragEnd(const HeroIcon& ghost, Vec2 at) override;
    /// Shows the seats that have opened since.
    void generalShow();
    /// False, after saying so, when the main seat is empty; otherwise sends the lineup.
    bool save(std::function<void(bool saved)> onAnswer);

    const Lineup& team() const { return team_; }
    int power() const { return power_; }
    /// Called after a general was seated, for the tutorial.
    std::function<void()> onSeated;

private:
    struct SeatView {
        Handle<Node> holder;
        Handle<HeroIcon> icon;
        Handle<Node> lock;
        Handle<Label> caption;
        Handle<Node> price;
        Handle<Label> advantage;
        /// The stage that opens the seat, as read when the panel was built.
        int gate = 0;
    };

    void addSeat(Seat seat);
    void addLock(Seat seat);
    /// Nothing when the seat is not open; else the general that was there.
    std::optional<std::optional<Hero>> setSlot(Seat seat, const Hero* hero, bool quiet = false);
    void showAdvantage(Seat seat, const Hero* hero);
    void checkPower();
    void showValues();
    void floatChange(int change);
    bool seatOpen(Seat seat) const;
    std::optional<Seat> seatNear(Vec2 at, double reach) const;

    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void unlock(Seat seat);

    MyApp& app_;
    bool ready_;
    Mode mode_;
    Lineup team_;
    PerSeat<SeatView> seats_;
    HeroBag* leftNode_ = nullptr;
    Handle<HeroIcon> drag_;
    Handle<DigitStrip> powerDigits_;
    Handle<Node> values_;
    int power_ = 0;
};

}  // namespace ms
