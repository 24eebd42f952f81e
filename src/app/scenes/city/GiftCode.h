#pragma once

#include <string_view>

#include "app/common/Panel.h"

namespace ms {

class MyApp;
class TextBox;

/// Takes a gift code and sends it; the server grants the gift, and the city shows what it held.
class GiftCodeDialog final : public NodeOf<GiftCodeDialog, Panel> {
public:
    explicit GiftCodeDialog(MyApp& app);

private:
    void exchange();

    MyApp& app_;
    Handle<TextBox> input_;
};

/// Shows what a gift held.
void showGiftGood(MyApp& app, std::string_view json);

}  // namespace ms
