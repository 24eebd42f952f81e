/*
 * Decides from a finished reader's outcome whether the decoded record may be handed out.
 */
#include "app/net/Message.h"

#include "engine/base/Log.h"

namespace ms {

bool Message::yieldsRecord(const FieldReader& finished, bool whole) const {
    switch (finished.outcome()) {
        case FieldReader::Outcome::complete:
            if (!finished.rest().empty()) logLine("消息{:04X}有多余数据({})", numberOf(id_), finished.rest().size());
            return true;
        // An empty body also ends early, so the second test tells a bare identifier from a
        // shortened record.
        case FieldReader::Outcome::endedEarly: return !whole && !body_.empty();
        case FieldReader::Outcome::cutShort: logLine("消息{:04X}提前到达末尾", numberOf(id_)); return false;
    }
    return false;
}

}  // namespace ms
