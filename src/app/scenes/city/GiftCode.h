#pragma once

#include <string_view>

#include "app/common/Panel.h"
#include "app/db/Reward.h"

namespace ms {

class Database;
class MyApp;
class TextBox;

/// Sixteen ASCII letters and digits, after the spaces around them are dropped.
bool isGiftCode(std::string_view text);
/// The rewards of a granted gift, gold first, then diamonds, energy, materials and equipment; none when the text is
/// not a gift's JSON. Rows that the content lacks are left out.
std::vector<Reward> giftRewards(std::string_view json, const Database& database);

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
