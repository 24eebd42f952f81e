#pragma once

#include "app/net/MessageBook.h"

// Growing the mothership's units. The upgrade is answered by the pushes of the unit, the stacks and the gold, then
// its acknowledgement. A remould or an activation comes back as its result and then MOTHER_INFO, never the other
// way round, so that the screen applies the result to the record that it already holds.

namespace ms::msg {

/// Feeds materials to the unit at `positionId` (a `Station`); each entry reads "materialId:count".
struct UpgradeMachine {
    std::string motherCode;
    int positionId = 0;
    std::vector<std::string> sData;
    MS_MESSAGE(UPGRADE_MACHINE, motherCode, positionId, sData)
};

/// Buys a remould variant, by its part id.
struct MotherRemake {
    std::string motherCode;
    int positionId = 0;
    int partId = 0;
    MS_MESSAGE(MOTHER_REMAKE, motherCode, positionId, partId)
};

struct MotherRemakeResult {
    std::string motherCode;
    int positionId = 0;
    int partId = 0;
    MS_MESSAGE(MOTHER_REMAKE_RESULT, motherCode, positionId, partId)
};

/// Puts a bought variant in use.
struct ActivateMotherPart {
    std::string motherCode;
    int positionId = 0;
    int partId = 0;
    MS_MESSAGE(ACTIVATE_MOTHER_PART, motherCode, positionId, partId)
};

struct ActivateMotherPartResult {
    std::string motherCode;
    int positionId = 0;
    int partId = 0;
    MS_MESSAGE(ACTIVATE_MOTHER_PART_RESULT, motherCode, positionId, partId)
};

}  // namespace ms::msg
