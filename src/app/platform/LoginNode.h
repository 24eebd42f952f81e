#pragma once

#include "app/net/LoginPlatform.h"
#include "engine/scene/Node.h"

namespace ms {

class MyApp;

/// A channel's controls on the login scene. They end in `LoginRoad::login`.
class LoginNode : public Node {
public:
    /// The node of the channel that this build belongs to.
    static std::unique_ptr<LoginNode> forThisBuild(MyApp& app);

    /// What `User::applogin` becomes; nothing leaves it as it is.
    virtual std::optional<LoginPlatform> applogin() const = 0;
    /// The login scene has been entered.
    virtual void login() {}
    /// The logic server has accepted the login.
    virtual void enterGame() {}
};

}  // namespace ms
