#pragma once

#include "app/db/Reward.h"
#include "engine/scene/Node.h"

namespace ms {

class Button;
class Label;
class MyApp;

/// Where a goal stands, as a row shows it.
enum class ClaimState { pending, ready, claimed };

struct ClaimRowOptions {
    Size size{760, 130};
    std::string title;
    /// A line under the title, such as what the goal asks.
    std::string note;
    std::vector<Reward> rewards;
    /// Written before each reward's amount, such as "x"; with it a currency shows its icon alone, and equipment no
    /// amount. Without it each icon shows its own count.
    std::string countMark;
    /// Whether a tap on an item reward opens its detail.
    bool itemDetail = false;
    /// Shown while the goal is pending, such as "3/10"; empty for none.
    std::string progress;
    /// The claim button's pictures, normal then pressed.
    std::string claimPicture;
    std::string claimPressed;
    /// Shown once claimed, such as "已购买" for an offer.
    std::string claimedCaption = "已领取";
    /// A stamp picture shown once claimed in place of the caption; empty for the caption.
    std::string claimedStamp;
    /// Of the title and the note, which the rewards follow.
    double textWidth = 230;
    /// While pending, a picture button (normal, then pressed) that leads to where the goal is met; none without one.
    std::string goPicture;
    std::string goPressed;
    /// The state in which the row sinks back, so that the others stand out.
    ClaimState dimmed = ClaimState::claimed;
};

/// A goal with its rewards and, at its right end, what can be done about it: go and meet it, claim it, or nothing
/// more. The events, the carnival and the mail list their goals in these. The row does not send anything itself:
/// its owner claims, and moves it to `claimed` on the acknowledgement.
///
///     list.append<ClaimRow>(app, ClaimRowOptions{.title = "累计充值", .rewards = rewards}, ClaimState::ready)
///         .onClaim([this, id] { claim(id); });
class ClaimRow : public NodeOf<ClaimRow> {
public:
    ClaimRow(MyApp& app, ClaimRowOptions options, ClaimState state);

    ClaimRow& onClaim(std::function<void()> handler);
    ClaimRow& onGo(std::function<void()> handler);
    void setState(ClaimState state);
    ClaimState state() const { return state_; }

private:
    void addRewards();

    MyApp& app_;
    ClaimRowOptions options_;
    ClaimState state_;
    Handle<Button> claim_;
    Handle<Button> go_;
    Handle<Node> board_;
    Handle<Label> title_;
    Handle<Label> progress_;
    Handle<Node> claimed_;
    std::function<void()> onClaim_;
    std::function<void()> onGo_;
};

}  // namespace ms
