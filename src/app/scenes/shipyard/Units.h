#pragma once

#include <string>

#include "app/db/Database.h"
#include "app/user/User.h"
#include "engine/scene/Node.h"

// The mothership's six units as its screens show them, and the lookups that those screens share.

namespace ms::shipyard {

struct UnitLook {
    const char* icon;       ///< under data/motherUpgrade/, without ".png"
    const char* nameImage;  ///< under data/common/
    const char* statLabel;
    const char* typeWord;  ///< what the remould page says it improves
    const char* name;
};

const UnitLook& lookOf(PartKind part);
std::string iconOf(PartKind part);

/// Open when the active mothership's lock list marks its station.
bool isOpen(const User& user, PartKind part);
/// A stat as the screens print it: the control's share as a percentage, every figure to 14 digits.
std::string statText(PartKind part, double value);

/// Whether a remould variant of an open unit is ready to buy: cleared, not owned, and the feature open.
bool remouldReady(const User& user, const Database& database);

/// The name of the stage that the n-th campaign stage count stands for, or empty.
std::string stageCountName(const Database& database, int stageCount);
/// The name of a stage by its id, or empty.
std::string stageName(const Database& database, int stageId);

/// The pictures of a level row: its word, its digits (prefix + digit + ".png"), its slash, and the distance from one
/// character to the next.
struct LevelPictures {
    const char* word;
    const char* digits;
    const char* slash;
    double pitch;
};
/// The overview's tiles.
inline constexpr LevelPictures kTileLevel{"data/common/motherPartLv/lv.png", "data/common/motherPartLv/",
                                          "data/common/motherPartLv/bias.png", 22};
/// The upgrade screen's panel.
inline constexpr LevelPictures kPanelLevel{"data/motherUpgrade/lv.png", "data/motherUpgrade/Lv",
                                           "data/motherUpgrade/bias.png", 19};

/// "lv", the level, the slash and the top in pictures, centred on the node's origin.
class LevelRow final : public NodeOf<LevelRow> {
public:
    explicit LevelRow(const LevelPictures& pictures) : pictures_(pictures) {}
    LevelRow& show(int level, int top);
    /// As "Lv5/30".
    std::string shownText() const override { return text_; }

private:
    LevelPictures pictures_;
    std::string text_;
};

}  // namespace ms::shipyard
