#pragma once

#include "app/scenes/friends/PlayersScene.h"

namespace ms {

/// Up to six players whom the server recommends, with a way to ask for others.
class RecommendFriend final : public PlayersScene {
public:
    static constexpr const char* kName = "RecommendFriend";

    explicit RecommendFriend(MyApp& app);

    void onRecv(const Message& message) override;

private:
    void beforeSearch() override;
    void redraw() override;
    void refresh();
};

}  // namespace ms
