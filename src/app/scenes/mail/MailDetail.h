#pragma once

#include "app/common/Panel.h"

namespace ms {

struct MailEntry;

/// A mail's title, date and whole text.
class MailDetail final : public Panel {
public:
    explicit MailDetail(const MailEntry& entry);
};

}  // namespace ms
