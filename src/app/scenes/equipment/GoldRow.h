#pragma once

#include "app/common/UiHelpers.h"

namespace ms {

class Label;

/// The gold coin and a cost beside it, in the cost's own colour while the player can pay it and in another while he
/// cannot. Centred on its position.
class GoldRow final : public NodeOf<GoldRow, Row> {
public:
    struct Look {
        int size = 24;
        Color affordable = style::cream;
        Color tooDear = style::red;
    };

    explicit GoldRow(Look look);

    GoldRow& show(int gold, bool affordable);

private:
    Look look_;
    Handle<Label> amount_;
};

}  // namespace ms
