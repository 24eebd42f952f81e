#pragma once

#include <functional>

#include "app/user/User.h"
#include "engine/scene/Node.h"

namespace ms {

class MyApp;

/// One attachment of a mail: its picture and amount, the mail's title, text and date, and a button that takes it.
/// A touch in the middle of the row opens the whole mail.
class EmailChild final : public NodeOf<EmailChild> {
public:
    static constexpr Size kSize{680, 136};

    EmailChild(MyApp& app, const MailEntry& entry);

    EmailChild& onReceive(std::function<void()> handler);
    EmailChild& onDetails(std::function<void()> handler);

private:
    void addIcon(MyApp& app, const MailEntry& entry);

    std::function<void()> onReceive_;
    std::function<void()> onDetails_;
};

}  // namespace ms
