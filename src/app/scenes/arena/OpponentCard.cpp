/*
 * Builds one player's card from a ladder entry, placing pictures and labels by offsets from the
 * card's lower left corner. Its touch areas call back into the lobby: lookUp for the lineup,
 * dekaronHero for a challenge. The lobby is held by reference, so it must outlive the card.
 */
#include "app/scenes/arena/OpponentCard.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/HeadIcon.h"
#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/scenes/arena/UnparalleledReadyScene.h"
#include "app/scenes/shared/LevelDigits.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr int kMedals = 3;
constexpr double kHeadScale = 1;
/// At its own size the medal sits at the card's top, clear of the head.
constexpr double kMedalY = 272;

}  // namespace

std::string medalPicture(int rank) {
    return fmt::format("data/UnparalleledReadyScene/rank{}.png", rank);
}

// The tap handlers keep copies of the entry and of its id, since they run after the constructor's
// own references may have gone.
OpponentCard::OpponentCard(UnparalleledReadyScene& lobby, const ArenaPlayer& entry, const std::string& ownId) {
    setSize(kSize);
    setAnchor(anchor::center);
    const bool own = entry.roleId == ownId;
    add<Sprite>("data/UnparalleledReadyScene/opponentBg.png").at(center()).named("cardBg");
    // The whole card shows the lineup; the challenge button lies above it and takes its own touches.
    add<Control>(kSize).named("lineup").onTap([&lobby, entry] { lobby.lookUp(entry); });

    const TextStyle onCard = style::onPaper;
    // Ranks 1 to 3 get rank1.png to rank3.png; rank 4, and also 0 or a negative one, is written as
    // a number.
    if (entry.rank >= 1 && entry.rank <= kMedals) {
        add<Sprite>(medalPicture(entry.rank)).at(kSize.width / 2, kMedalY).atZ(1).named("cardMedal");
    } else {
        add<Label>(fmt::format("排名 {}", entry.rank), style::caption.sized(26).colored(style::cream))
            .at(kSize.width / 2, 274)
            .named("cardRank");
    }
    add<HeadIcon>(entry.roleId, entry.headPic).at(kSize.width / 2, 196).setScale(kHeadScale);
    add<LevelDigits>(entry.lv).at(kSize.width / 2 + 10, 160).named("cardLevel");
    add<Label>(entry.name, onCard.sized(24)).at(kSize.width / 2, 126).named("cardName");
    add<Label>(fmt::format("战斗力 {}", entry.power), onCard.sized(20)).at(kSize.width / 2, 96);
    // The own card ends here, so whatever every card must show has to be added above this line.
    if (own) return;
    add<Button>("data/UnparalleledReadyScene/dekaron.png", "data/UnparalleledReadyScene/dekaron_down.png")
        .at(kSize.width / 2, 44)
        .named("challenge")
        .onTap([&lobby, id = entry.roleId] { lobby.dekaronHero(id); });
}

}  // namespace ms
