#pragma once

#include "app/core/GameScene.h"

namespace ms {

class IntroVideo;
class LoginNode;

/// The title screen, where every session starts and ends. It shows the channel's login and, once the logic server
/// has let the player in, leads a newcomer to the first battle and anyone else to the city.
class LoginScene final : public GameScene {
public:
    static constexpr const char* kName = "LoginScene";

    explicit LoginScene(MyApp& app);
    ~LoginScene() override;
    bool exitsOnBackKey() const override { return true; }

    void onRecv(const Message& message) override;

private:
    void onEnter() override;
    void addTitlePicture();
    void enterGame();
    /// The avatars of a social network may have changed since the last login.
    void renewHeadCache();
    void enterFirstBattle();
    void changeScene();

    Handle<LoginNode> platform_;
    std::unique_ptr<IntroVideo> video_;
    Handle<Node> loadWait_;
};

}  // namespace ms
