// Gift codes that the operators hand out. Each works once, for whoever redeems it first.

#include "app/rules/GiftCodes.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/City.h"
#include "engine/base/Text.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

// The upper bound on each count that `mint` accepts. It also keeps the stored number within what
// `std::stoi` can read back into an int.
constexpr int kMostOfAKind = 1'000'000;

struct GiftCode {
    /// Pairs of a reward's code and its count: "gold 100 wj_01 5".
    std::string gift;
    /// The player who redeemed it; empty while it is unused.
    std::string redeemedBy;
    MS_FIELDS(gift, redeemedBy)
};

// Shared by all players, unlike the per-player `state`, so one player's redemption closes the code
// for everyone.
struct GiftCodes {
    static constexpr auto kName = "giftCodes";
    std::map<std::string, GiftCode> codes;
    MS_FIELDS(codes)
};

// Energy is answered here, and every other name is left to the database. An empty result means
// that the name is unknown.
std::optional<Reward> rewardOf(const Database& database, const std::string& what, int count) {
    if (what == "energy") return Reward::energy(count);
    return database.rewardOf(what, count);
}

std::vector<Reward> rewardsOf(const Database& database, std::string_view gift) {
    std::vector<Reward> rewards;
    const std::vector<std::string> words = split(gift, ' ');
    // "gold 100 wj_01 5" gives four words, read as pairs at 0 and 2. A last word without a partner
    // is ignored.
    for (std::size_t at = 0; at + 1 < words.size(); at += 2) {
        // A name that gives no reward is skipped without refusing the rest of the gift.
        if (auto reward = rewardOf(database, words[at], std::stoi(words[at + 1]))) rewards.push_back(*reward);
    }
    return rewards;
}

void redeem(Request& request, const msg::ReqGetGiftRewards& order) {
    require(PublicMethod::isGiftCode(order.exchangeCode), "输入的礼包码无效！请重新输入");
    auto& codes = request.shared<GiftCodes>().codes;
    const auto found = codes.find(order.exchangeCode);
    require(found != codes.end(), "兑换码不存在，请检查后重新输入");
    require(found->second.redeemedBy.empty(), "该兑换码已被使用");

    const std::vector<Reward> rewards = rewardsOf(request.db(), found->second.gift);
    // The entry stays in the map with the player's id, so a second attempt is told that the code
    // is used rather than that it does not exist.
    found->second.redeemedBy = request.player().id();
    request.grant(rewards);
    request.reply(msg::GiveoutGiftRewards{PublicMethod::describeGift(rewards, request.db())});
}

/// gift-code CODE WHAT COUNT [WHAT COUNT]...
void mint(Request& request, Arguments& arguments) {
    const std::string code = arguments.word();
    // The same test that `redeem` applies, so a code that could never be redeemed is not stored.
    if (!PublicMethod::isGiftCode(code)) arguments.refuseWithUsage();
    std::string gift;
    while (!arguments.empty()) {
        const std::string what = arguments.word();
        const int count = arguments.number(1, kMostOfAKind);
        // Names are checked while minting, because `rewardsOf` would later drop an unknown one
        // silently.
        require(rewardOf(request.db(), what, count).has_value(), "nothing is called " + what);
        gift += fmt::format("{}{} {}", gift.empty() ? "" : " ", what, count);
    }
    if (gift.empty()) arguments.refuseWithUsage();
    // Minting an existing code replaces its gift and clears `redeemedBy`, which makes it
    // redeemable again.
    request.shared<GiftCodes>().codes[code] = {gift, {}};
}

const Registration registration("giftCodes", [](Hooks& hooks) {
    hooks.on(redeem);
    hooks.command("gift-code CODE gold|diamond|energy|ITEM_CODE COUNT [...]", mint);
});

}  // namespace
}  // namespace ms::server
