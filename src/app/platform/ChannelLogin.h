#pragma once

#include "app/platform/LoginNode.h"
#include "app/platform/UpdateCheck.h"
#include "engine/platform/Host.h"

namespace ms {

class Button;

/// What the phone channels' logins share: the update check before the channel's own login, and the hand-over of
/// the account that the channel answers with.
class ChannelLogin : public LoginNode {
public:
    /// Hands the channel's answer on. A token the answer lacks stays as the last login left it; the server knows a
    /// channel's account by its name and token together, and turns away an empty name itself.
    static void logIn(MyApp& app, const std::string& account, std::optional<LoginPlatform> platform,
                      std::optional<std::string> token = {}, std::optional<std::string> refreshToken = {});
    /// Baidu's and Jinshan's answer, "account,token"; the token may be missing.
    static std::pair<std::string, std::optional<std::string>> accountAndToken(const std::string& text);

protected:
    explicit ChannelLogin(MyApp& app) : app_(app), check_(app) {}

    /// A button that clicks and runs the update check, then `nativeLogin`.
    Button& addLoginButton(double x, double y);
    void runUpdateCheck();
    /// The channel's own login, once the client is up to date.
    virtual void nativeLogin() = 0;
    /// A bridge callback that does nothing once the node is gone: the host may keep it longer.
    template <class Channel>
    BridgeCallback guarded(void (Channel::*handler)(const BridgeAnswer&)) {
        return [self = Handle<Channel>(static_cast<Channel&>(*this)), handler](const BridgeAnswer& answer) {
            if (self) (self.get()->*handler)(answer);
        };
    }

    MyApp& app_;

private:
    UpdateCheck check_;
};

/// Baidu's login: it remembers an automatic login, and can switch accounts from its own screens.
class BaiduLogin final : public ChannelLogin {
public:
    explicit BaiduLogin(MyApp& app);
    std::optional<LoginPlatform> applogin() const override { return LoginPlatform::baidu; }
    void enterGame() override;

private:
    void nativeLogin() override;
    void onAnswer(const BridgeAnswer& answer);
};

class JinshanLogin final : public ChannelLogin {
public:
    explicit JinshanLogin(MyApp& app);
    std::optional<LoginPlatform> applogin() const override { return LoginPlatform::jinshan; }

private:
    void nativeLogin() override;
    void onAnswer(const BridgeAnswer& answer);
};

/// QQ and WeChat. The check runs as soon as the node is built; the host then logs a known phone in by itself.
class TencentLogin final : public ChannelLogin {
public:
    explicit TencentLogin(MyApp& app);
    /// For both of its accounts.
    std::optional<LoginPlatform> applogin() const override { return LoginPlatform::qq; }

private:
    void nativeLogin() override;
    void onAnswer(const BridgeAnswer& answer);
};

/// The publisher's platform, on either phone, with the sub-channel that the build belongs to.
class VornLogin final : public ChannelLogin {
public:
    VornLogin(MyApp& app, int subChannel);
    std::optional<LoginPlatform> applogin() const override { return LoginPlatform::vorn; }
    void enterGame() override;

private:
    void nativeLogin() override;
    void onIosLogin(const BridgeAnswer& answer);
    void onAndroidLogin(const BridgeAnswer& answer);
    void addAdvert();

    int subChannel_;
    bool isUc_;
};

class PPLogin final : public ChannelLogin {
public:
    explicit PPLogin(MyApp& app);
    std::optional<LoginPlatform> applogin() const override { return std::nullopt; }
    void login() override;

private:
    void nativeLogin() override;
    void onAnswer(const BridgeAnswer& answer);
};

}  // namespace ms
