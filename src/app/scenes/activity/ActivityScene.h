#pragma once

#include <optional>
#include <string>

#include "app/core/GameScene.h"

namespace ms {

class Database;

namespace db {
struct ActivitySeries;
}

/// The activity series side by side on a strip that scrolls sideways; an open one leads to its difficulties.
class ActivityScene final : public GameScene {
public:
    static constexpr const char* kName = "ActivityScene";
    static constexpr double kCardPitch = 364;

    explicit ActivityScene(MyApp& app);

    /// The picture of the monster that a series shows, from its first difficulty's first monster; "" without one.
    static std::string portraitOf(const Database& database, const db::ActivitySeries& series);

    void newbieShow() override;

private:
    void buildCards();
    void addCard(const db::ActivitySeries& series, int position);
    void moveStrip(double x, double slack);
    void refreshArrows();

    Handle<Node> strip_;
    Handle<Node> towardsLater_;
    Handle<Node> towardsEarlier_;
    int count_ = 0;
    /// The strip's x at the touch's first move; none while the touch has not moved.
    std::optional<double> dragFrom_;
};

}  // namespace ms
