#pragma once

#include "app/net/messages/HubState.h"

// Taking mail attachments. The list itself arrives in `SendMailInfo`.

namespace ms::msg {

struct ReqMailInfo {
    MS_MESSAGE(REQ_MAIL_INFO)
};

/// One attachment: `type` is its kind, and `id` names the item of kinds 4 and 5.
struct ReceiveMail {
    std::string code;
    int type = 0;
    std::optional<int> id;
    MS_MESSAGE(RECEIVE_MAIL, code, type, id)
};

struct ReceiveAllMail {
    MS_MESSAGE(RECEIVE_ALL_MAIL)
};

}  // namespace ms::msg
