#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace ms {

class ExchangeShopScene;
class Label;
class MyApp;

/// The pages in the order that the arrows cycle through them.
enum class ExchangePageNumber { forge = 1, arena, gold, diamond };

/// A page of the exchange shop. It asks and buys through its container, which keeps one purchase under way at a
/// time across pages.
class ExchangePage : public NodeOf<ExchangePage> {
public:
    explicit ExchangePage(ExchangeShopScene& shop);

protected:
    /// A clerk beside the page, and the page's name above it.
    void addClerk(const std::string& figure, const std::string& title);
    void say(const std::string& line);
    /// The currency's icon, a sign and its count, redrawn whenever the bag changes.
    void addCurrencyCount(const std::string& icon, std::function<int()> count);

    ExchangeShopScene& shop_;
    MyApp& app_;

private:
    Handle<Label> speech_;
};

}  // namespace ms
