/*
 * Maps each seat kind to its fixed label; a value outside the listed cases falls through to an
 * empty string.
 */
#include "app/scenes/shared/SeatNames.h"

namespace ms {

const char* seatName(SeatKind kind) {
    switch (kind) {
        case SeatKind::control: return "主控";
        case SeatKind::missile: return "导弹";
        case SeatKind::machineGun: return "机枪";
        case SeatKind::repair: return "维修";
        case SeatKind::mainGeneral: return "主将";
    }
    return "";
}

}  // namespace ms
