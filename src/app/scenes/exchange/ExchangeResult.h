#pragma once

#include <optional>
#include <vector>

#include "app/common/Panel.h"

namespace ms {

class MyApp;

/// What a purchase or a forge box gave, in the shop's goods numbers: 1 diamonds, 2 gold, 3 gas canisters, else the id
/// of an equipment or material row. `num`, when given, is the count of every item.
struct ExchangeResult {
    std::vector<int> equipCode;
    std::optional<int> num;
};

/// Where each item of a result stands around the popup's centre: one or two side by side, and from three on the
/// smaller half over the larger (three as one over two, five as two over three). Past six, rows of three.
std::vector<Vec2> exchangeResultPlaces(std::size_t count);
/// The popup's panel: the dialog's background, a row taller from three items on.
Size exchangeResultPanel(std::size_t count);

/// The popup of what an exchange gave. It has no buttons: a touch anywhere closes it.
class ExchangeResultPopup final : public NodeOf<ExchangeResultPopup, Panel> {
public:
    ExchangeResultPopup(MyApp& app, const ExchangeResult& result);

private:
    void showIcon(int id, std::optional<int> num, Vec2 at);

    MyApp& app_;
};

void showExchangeResult(MyApp& app, const ExchangeResult& result);

}  // namespace ms
