#pragma once

#include <vector>

#include "app/db/Database.h"
#include "app/user/User.h"

namespace ms {

/// The level-up panel's projection of a general's level as souls are fed to him, before the server has answered.
/// It never feeds beyond the player's level or the general's top level.
class SoulFeed {
public:
    enum class Outcome {
        feed,       ///< Go on feeding.
        sendNow,    ///< The cap is reached exactly: send what has been counted.
        stopAtCap,  ///< The cap is passed: the general stands full at the cap; send what has been counted.
        atTop,      ///< "武将等级已达到最高等级"; nothing is sent.
        atPlayer,   ///< "武将等级已满，提高主角等级可继续为武将升级"; nothing is sent.
    };

    SoulFeed(const User& user, const Database& database, const Hero& hero);

    /// Tries the projected experience of one more soul shown, against the current level.
    Outcome check(int projectedExp);
    /// Experience that the server has been sent.
    void sent(int exp) { localExp_ += exp; }

    int level() const { return lv_; }
    int localExp() const { return localExp_; }
    int maxLevel() const { return maxLv_; }
    /// No experience beyond the top of the last level counts.
    int expLimit() const;
    /// Whether a soul could be taken at all.
    bool full() const { return lv_ > playerLv_ || lv_ > maxLv_; }
    /// Whether a held soul may add to its batch: a general at either cap takes no further step.
    bool belowCaps() const { return lv_ < playerLv_ && lv_ < maxLv_; }
    /// Within the projected level: what is filled, and the span.
    std::pair<int, int> progress(int exp) const;

private:
    int levelOf(int exp) const;
    int threshold(int level) const;

    std::vector<int> lvexp_;
    int playerLv_;
    int maxLv_;
    int limitMaxLv_;
    int lv_;
    int localExp_;
};

}  // namespace ms
