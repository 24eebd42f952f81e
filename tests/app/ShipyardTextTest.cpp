/*
 * Feeds a table of part kinds and raw doubles to shipyard::statText and compares the text: control
 * values read as percentages, hull and sparta values as plain numbers, with floating-point residue
 * such as that of 100 * 1.1 rounded away.
 */
#include <gmock/gmock.h>

#include "app/scenes/shipyard/Units.h"

namespace ms {
namespace {

TEST(ShipyardText, StatsReadToFourteenDigitsAndTheControlAsAPercentage) {
    const struct {
        PartKind part;
        double value;
        const char* text;
    } cases[] = {
        {PartKind::control, 0.05, "5%"},           {PartKind::control, 0.055, "5.5%"},
        {PartKind::control, 0.06 - 0.055, "0.5%"}, {PartKind::control, 0.05 * 1.08, "5.4%"},
        {PartKind::hull, 100 * 1.1, "110"},        {PartKind::sparta, 1276, "1276"},
    };
    for (const auto& [part, value, text] : cases) EXPECT_EQ(shipyard::statText(part, value), text) << text;
}

}  // namespace
}  // namespace ms
