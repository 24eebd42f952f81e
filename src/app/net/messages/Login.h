/*
 * Carries an account through login as plain structs, each tied to its message id and field list by
 * `MS_MESSAGE`. `UserLogin` presents the account and its tokens, `SelectServer` names one entry of
 * `SendServerTable`, and `GatewayInfo` returns the address, role and session for the gate login.
 * `SendMailCounts` in HubState.h ends the wait of that login.
 */
#pragma once

#include "app/net/LoginPlatform.h"
#include "app/net/MessageBook.h"

// The road from an account to a logic server.

namespace ms::msg {

struct UserLogin {
    int version = 0;
    LoginPlatform platform = LoginPlatform::Test;
    std::string account;
    std::string accessToken;
    std::string refreshToken;
    MS_MESSAGE(USER_LOGIN, version, platform, account, accessToken, refreshToken)
};

struct SendServerTable {
    struct Server {
        int id = 0;
        std::string name;
        int state = 0;
        MS_FIELDS(id, name, state)
    };
    struct Role {
        std::string roleId;
        std::string roleName;
        MS_FIELDS(roleId, roleName)
    };
    struct ServerRoles {
        // A server's id, as in `Server`, which ties these roles to their entry in `allServerList`.
        int id = 0;
        std::vector<Role> roleInfoList;
        MS_FIELDS(id, roleInfoList)
    };

    std::vector<Server> allServerList;
    std::vector<ServerRoles> serverRoleList;
    std::vector<int> recommendServerId;
    MS_MESSAGE(SEND_SERVER_TABLE, allServerList, serverRoleList, recommendServerId)
};

struct SelectServer {
    int serverId = 0;
    int index = 1;  ///< which of the account's roles on that server
    MS_MESSAGE(SELECT_SERVER, serverId, index)
};

struct GatewayInfo {
    static constexpr int kSuccess = 1;

    // Compare with `kSuccess`: 1 is success here, so the default 0 is not, while the relay's `ret`
    // in LiveMatch.h uses 0 for success.
    int ret = 0;
    std::string msg;
    std::string accessToken;
    std::string refreshToken;
    std::string serverIP;
    std::uint16_t port = 0;
    std::string roleId;
    std::string account;
    std::string sessionID;
    MS_MESSAGE(GATEWAY_INFO, ret, msg, accessToken, refreshToken, serverIP, port, roleId, account, sessionID)
};

// Shares the role, session, account and both tokens with `GatewayInfo`; `sign` and `exValue` have
// no counterpart there.
struct NoticeGateLogin {
    std::string roleId;
    std::string sessionID;
    std::string sign;
    std::string accessToken;
    std::string refreshToken;
    std::string exValue;
    std::string account;
    MS_MESSAGE(NOTICE_GATE_LOGIN, roleId, sessionID, sign, accessToken, refreshToken, exValue, account)
};

struct QueuePosition {
    int position = 0;
    MS_MESSAGE(QUEUE_POSITION, position)
};

/// The account logged in elsewhere; the server closes this link next.
struct RepeatLoginOffline {
    MS_MESSAGE(REPEAT_LOGIN_OFFLINE)
};

}  // namespace ms::msg
