#pragma once

#include "app/platform/LoginNode.h"

namespace ms {

class TextBox;

/// The desktop's login: any typed name is an account. The password box is never read.
class TestLogin final : public LoginNode {
public:
    explicit TestLogin(MyApp& app);

    std::optional<LoginPlatform> applogin() const override { return LoginPlatform::Test; }
    void enterGame() override;

private:
    TextBox& addBox(const std::string& placeholder, const std::string& text);
    void submit();

    MyApp& app_;
    Handle<TextBox> account_;
};

}  // namespace ms
