#pragma once

#include "app/net/MessageBook.h"

// Learning and resetting talents. The learnt list and the points come back in TALENT_INFO after a reset; a point
// learnt is told by ADD_TALENT_RESULT alone, since the client takes the point off on the acknowledgement.

namespace ms::msg {

struct AddTalent {
    int id = 0;  ///< Of the talent's row.
    MS_MESSAGE(ADD_TALENT, id)
};

struct AddTalentResult {
    int id = 0;
    int num = 0;  ///< The talent's points now.
    MS_MESSAGE(ADD_TALENT_RESULT, id, num)
};

struct ResetTalent {
    MS_MESSAGE(RESET_TALENT)
};

}  // namespace ms::msg
