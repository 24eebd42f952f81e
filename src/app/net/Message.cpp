#include "app/net/Message.h"

#include "engine/base/Log.h"

namespace ms {

bool Message::yieldsRecord(const FieldReader& finished, bool whole) const {
    if (!finished.rest().empty()) logLine("消息{:04X}有多余数据({})", numberOf(id_), finished.rest().size());
    switch (finished.outcome()) {
        case FieldReader::Outcome::complete: return true;
        case FieldReader::Outcome::endedEarly:
        case FieldReader::Outcome::cutShort: return !whole && !body_.empty();
    }
    return false;
}

}  // namespace ms
