#pragma once

#include <optional>

#include "app/scenes/exchange/ExchangeResult.h"
#include "engine/scene/Node.h"

namespace ms {

class ExchangeShopScene;
class Label;
class MyApp;

namespace msg {
struct ReqPvpShopSwap;
}

/// The pages in the order that the arrows cycle through them.
enum class ExchangePageNumber { forge = 1, arena, gold, diamond };

/// A page of the exchange shop. It asks and buys through its container, which keeps one purchase under way at a
/// time across pages.
class ExchangePage : public NodeOf<ExchangePage> {
public:
    explicit ExchangePage(ExchangeShopScene& shop);

    /// Redraws the count of the page's currency, after the bag gave some up.
    virtual void resetDust() {}
    /// What the tile tapped last sells, when a page sells from tiles and one was tapped.
    virtual std::optional<ExchangeResult> tappedGoods() const { return std::nullopt; }
    /// Tells the tile tapped last that its purchase went through.
    virtual void increment() {}
    /// Shows a stock the server sent, asked for or not; a page without a stock drops it.
    virtual void updateTime(const msg::ReqPvpShopSwap&) {}

protected:
    /// A clerk beside the page, and the page's title picture above it.
    void addClerk(const std::string& figure, const std::string& title);
    /// The clerk's speech bubble, for the page whose clerk talks.
    void addTalk();
    void say(const std::string& line);
    /// The currency's icon, a sign and its count in picture digits.
    void addCurrencyCount(const std::string& icon, std::function<int()> count);
    /// Draws the count again from what the player holds now.
    void redrawCurrencyCount();
    /// The page's shortage dialog: closing it either way ends the purchase that may be under way.
    void showShortage(const std::string& text, std::function<void()> go = {});

    ExchangeShopScene& shop_;
    MyApp& app_;

private:
    Handle<Label> speech_;
    Handle<Node> currencyCount_;
    std::string currencyIcon_;
    std::function<int()> currencyHeld_;
};

}  // namespace ms
