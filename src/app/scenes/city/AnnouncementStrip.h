#pragma once

#include <optional>

#include "app/user/Social.h"
#include "engine/scene/Node.h"

namespace ms {

class ClipNode;
class MyApp;

/// The band across the city through which the server's rolling announcements pass, one at a time, the highest
/// priority first, each as many times as it asks. It lives on `User::aunnounce`, which other screens leave to grow.
class AnnouncementStrip final : public NodeOf<AnnouncementStrip> {
public:
    /// The window that the text crosses.
    static constexpr Size kWindow{470, 70};
    static constexpr int kTextSize = 20;

    /// How one run of a text of some width moves.
    struct Run {
        double speed;
        /// Whole seconds.
        int seconds;
        double distance() const { return speed * seconds; }
    };
    static Run runFor(double width);
    /// The announcement to show: the highest priority, the earliest among equals.
    static std::optional<std::size_t> pick(const std::vector<RollingNotice>& notices);

    explicit AnnouncementStrip(MyApp& app);

    /// Each frame of the city.
    void update(double dt);
    /// Leaving the city drops the announcement being shown, whether or not it has made all its runs.
    void leave();

private:
    void getWords();
    void rollWords(const RollingNotice& notice);
    std::string textOf(const RollingNotice& notice) const;

    MyApp& app_;
    ClipNode& window_;
    Handle<Node> moveNode_;
    std::optional<std::size_t> rollIndex_;
    int needRoll_ = 0;
    int rollTimes_ = 0;
    int rollTime_ = 0;
    std::optional<double> roll_;
};

}  // namespace ms
