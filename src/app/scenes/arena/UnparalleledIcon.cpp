/*
 * Composes one ladder row from pictures and labels in the constructor. Numbers drawn as pictures
 * are turned into decimal text by digitsOf, then laid out one sprite per character from a computed
 * first position and a fixed pitch. The kind decides the frame, the name's colour, the source of
 * the power and the unlisted mark, while the head is chosen by comparing role ids. lvshow uses
 * nothing of the row and can draw on any node.
 */
#include "app/scenes/arena/UnparalleledIcon.h"

#include <array>
#include <string>

#include "app/common/HeadIcon.h"
#include "app/common/Style.h"
#include "app/rules/Accounts.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr const char* kFolder = "data/UnparalleledReadyScene/";
constexpr std::array<const char*, 4> kPlaces{"one", "two", "three", "four"};
constexpr int kMedals = 3;
constexpr double kHeadScale = 0.6;
constexpr double kOwnPictureScale = 0.65;
constexpr int kOverFrame = 12;
// From the row's centre.
constexpr double kRankY = 3;
constexpr double kSingleDigitX = -240;
constexpr double kLastDigitX = -227;
constexpr double kDigitPitch = 20;
constexpr double kUnlistedX = -237;
// On the frame.
constexpr double kScoreY = 40;
constexpr double kScoreX = 439;
constexpr double kScorePitch = 25;
constexpr double kEvenScoreShift = 13;
constexpr Vec2 kHeadAt{115, 51};
constexpr Vec2 kLevelAnchorAt{100, 54};
constexpr Vec2 kNameAt{160, 70};
constexpr Vec2 kPowerAt{160, 35};
constexpr Vec2 kCrownAt{300, 74};
constexpr Color kOwnName{97, 255, 106};
constexpr Color kOtherName{253, 253, 245};
// The level's pictures.
constexpr double kLevelEnd = 98;
constexpr double kLevelPitch = 19;
constexpr int kLevelZ = 10;
constexpr double kSmallScale = 0.65;
constexpr double kSmallPitch = 12;
constexpr double kLevelY = 3;
constexpr double kTopRowY = 468;

std::string digitsOf(int number) {
    return std::to_string(number);
}

}  // namespace

UnparalleledIcon::UnparalleledIcon(const ArenaPlayer& entry, int rank, Kind kind, const User& user,
                                   const Honours& honours) {
    setSize(kSize);
    setAnchor(anchor::center);
    const bool own = kind == Kind::own;
    // The index is kept in range, so at() does not throw: rank 2 gives index 1 and "two", while
    // rank 4, 0 or -1 gives index 3 and "four".
    const std::string place = kPlaces.at(rank >= 1 && rank <= kMedals ? rank - 1 : kMedals);
    add<Sprite>(std::string(kFolder) + (own ? "my" : "other") + place + ".png").named("box").at(center());
    addRank(rank, kind);
    if (honours.score) addScore(*honours.score);

    add<Sprite>("data/endless/herdBg.png").at(kHeadAt);
    // This test is separate from the kind: a row of kind other that carries the user's id gets the
    // user's head, but keeps the other frame and the entry's power.
    const bool isSelf = entry.roleId == user.userID;
    auto& head = isSelf ? add<HeadIcon>(user) : add<HeadIcon>(entry.roleId, entry.headPic);
    head.at(kHeadAt).setScale(isSelf && !PublicMethod::isSocialLogin(user) ? kOwnPictureScale : kHeadScale);
    // An empty node the size of a head, so that the level sits by the head as the head is scaled.
    auto& anchor = add<Node>().named("levelAnchor").at(kLevelAnchorAt);
    // The sprite is a temporary, built only to read the size of the head picture.
    anchor.setSize(Sprite("data/icon/head/head.png").size());
    anchor.setAnchor(anchor::center);
    anchor.setScale(kHeadScale);
    lvshow(entry.lv, std::nullopt, anchor, 1);

    const TextStyle name{
        .size = 22, .color = own ? kOwnName : kOtherName, .outlineColor = style::ink, .outlineSize = 1};
    add<Label>(entry.name, name).anchored(anchor::left).at(kNameAt).named("rowName");
    add<Label>("战斗力" + std::to_string(own ? user.power : entry.power), name.colored(style::cream))
        .anchored(anchor::left)
        .at(kPowerAt)
        .named("rowPower");
    if (honours.crownAllowed && honours.numberOne) {
        add<Sprite>(std::string(kFolder) + "unparalleled.png").named("crown").at(kCrownAt);
    }
}

void UnparalleledIcon::addRank(int rank, Kind kind) {
    if (rank >= 1 && rank <= kMedals) return;
    const Vec2 middle = center();
    // The limit holds for the own row alone: 30000 is still drawn in digits and 30001 becomes the
    // picture, while another player's 30001 is drawn as five digits.
    if (kind == Kind::own && rank > kLastListed) {
        add<Sprite>(std::string(kFolder) + "notOnTheList.png")
            .named("notOnTheList")
            .at(middle + Vec2{kUnlistedX, kRankY})
            .atZ(kOverFrame);
        return;
    }
    const std::string digits = digitsOf(rank);
    auto& row = add<Node>().named("rowRank").atZ(kOverFrame);
    // Rank 128 puts its digits at -267, -247 and -227 from the centre; rank 7 stands alone at
    // -240.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // One digit stands on its own place; more are right-aligned on the last one's.
        const double x =
            digits.size() == 1 ? kSingleDigitX : kLastDigitX - static_cast<double>(digits.size() - 1 - i) * kDigitPitch;
        row.add<Sprite>("data/endless/ranking_" + std::string(1, digits[i]) + ".png").at(middle + Vec2{x, kRankY});
    }
}

void UnparalleledIcon::addScore(int score) {
    // A score of 345 starts at 439 - 25 = 414, with its digits at 414, 439 and 464. For 1234 the
    // integer division still gives one pitch, so it starts at 439 - 25 - 13 = 401 and its last
    // digit stands at 476.
    const std::string digits = digitsOf(score);
    // An odd count has its middle digit on the centre; an even count moves half a digit left to share it.
    const double first = kScoreX - static_cast<double>((digits.size() - 1) / 2) * kScorePitch -
                         (digits.size() % 2 == 0 ? kEvenScoreShift : 0);
    auto& row = add<Node>().named("score").atZ(kOverFrame);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        row.add<Sprite>("data/common/motherPartLv/nextatt" + std::string(1, digits[i]) + ".png")
            .at(first + static_cast<double>(i) * kScorePitch, kScoreY);
    }
}

void UnparalleledIcon::lvshow(int level, std::optional<int> top, Node& parent, int layout) {
    const std::string digits = digitsOf(level);
    const double n = static_cast<double>(digits.size());
    switch (layout) {
        // Level 45 has n = 2: the lv picture stands at 98 - 57 - 3 = 38, the 4 at 106 - 38 = 68
        // and the 5 at 106 - 19 = 87. The last digit keeps its place and a longer level grows to
        // the left.
        case 1: {
            parent.add<Sprite>("data/motherUpgrade/lv.png")
                .at(kLevelEnd - (n + 1) * kLevelPitch - 3, kLevelY)
                .atZ(kLevelZ);
            for (std::size_t i = 1; i <= digits.size(); ++i) {
                parent.add<Sprite>("data/motherUpgrade/Lv" + std::string(1, digits[i - 1]) + ".png")
                    .at(kLevelEnd + 8 - (n + 1 - static_cast<double>(i)) * kLevelPitch, kLevelY)
                    .atZ(kLevelZ);
            }
            return;
        }
        case 2:
        case 3: {
            // The text is a list of pictures, in which l stands for the lv picture and / for the
            // slash. Level 45 of 60 in layout 2 becomes l45/60, six pictures from x 0 to 60.
            // Layout 3 with the same top draws l45 at -24, -12 and 0.
            std::string text = "l" + digits;
            if (layout == 2 && top) text += "/" + digitsOf(*top);
            // The third ends where the level would end beside its top.
            const double end = layout == 3 && top ? static_cast<double>(digitsOf(*top).size()) * kSmallPitch : 0;
            double x = -end;
            for (const char character : text) {
                const std::string name = character == 'l'   ? "lv"
                                         : character == '/' ? "bias"
                                                            : std::string(1, character);
                parent.add<Sprite>("data/common/motherPartLv/" + name + ".png")
                    .at(x, layout == 3 ? kTopRowY : kLevelY)
                    .scaled(kSmallScale);
                x += kSmallPitch;
            }
            return;
        }
        default: return;
    }
}

}  // namespace ms
