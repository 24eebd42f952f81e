#include "server/Bots.h"

#include <algorithm>
#include <set>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/StageRows.h"
#include "app/rules/Inventory.h"
#include "app/rules/TeamPower.h"
#include "engine/base/OneBased.h"
#include "engine/base/Random.h"

namespace ms::server {
namespace {

constexpr int kBotCount = 100;
/// Above the others, growing to the end of everything, so that the arena's ladder reaches the strongest events.
constexpr int kChampions = 8;
constexpr double kChampionsFrom = 0.92;
constexpr int kFirstBotId = 900001;
constexpr std::uint64_t kBotSeed = 208;
constexpr int kLevelsPerSeat = 6;
constexpr int kStarsAStage = 3;
/// How far the strongest of the ordinary bots has come.
constexpr double kTopOfTheField = 0.9;

/// Makes players who have come a given share of the way through everything that grows.
class BotMaker {
public:
    explicit BotMaker(const Database& database) : database_(database) {
        for (const db::Gun& gun : database.guns) {
            if (gun.gunPlace) generals_.push_back(&gun);
        }
    }

    /// Most are beginners, so that a new player finds equals: the weakest have come no further than he has.
    static double progressOf(int number) {
        if (number >= kBotCount) {
            const double step = (1 - kChampionsFrom) / (kChampions - 1);
            return kChampionsFrom + step * (number - kBotCount);
        }
        const double rank = number / (kBotCount - 1.0);
        return kTopOfTheField * rank * rank;
    }

    User make(int number) {
        progress_ = progressOf(number);

        User bot = PublicMethod::newPlayer(database_, 0);
        bot.userID = std::to_string(kFirstBotId + number);
        bot.name = freshName();
        bot.lv = along(1, static_cast<int>(database_.playData->player.size()));
        bot.exp = nth(database_.playData->player, bot.lv);
        bot.initialTask = true;
        bot.task_info.clear();
        buildShip(bot);
        seatGenerals(bot);
        clearStages(bot);
        bot.pic = database_.gunsRes.at(database_.guns.at(bot.heroAt(Seat::mainGeneral)->id).resCode).res;
        PublicMethod::updateStrength(bot, database_);
        return bot;
    }

private:
    int along(int first, int last) const { return first + static_cast<int>(std::lround((last - first) * progress_)); }

    std::string freshName() {
        constexpr int kDraws = 20;
        for (int draw = 0; draw < kDraws; ++draw) {
            std::string name = random_.pick(database_.lastName);
            name += random_.pick(database_.firstName);
            if (names_.insert(name).second) return name;
        }
        return *names_.insert(fmt::format("无名小卒{}", names_.size())).first;
    }

    void buildShip(User& bot) const {
        for (const PartKind part : kPartKinds) {
            bot.bases[bot.currBase][part].lv = along(1, PublicMethod::maxPartLevel(bot, database_, part));
        }
    }

    /// The campaign in order, as far as the bot's level lets it play, so that his record reads like a player's.
    void clearStages(User& bot) const {
        const int stars = along(1, kStarsAStage);
        for (const auto& chapter : database_.tasks) {
            for (const db::StageGroup& group : chapter) {
                for (const std::string& code : group.list) {
                    const db::Stage* stage = database_.taskInfo.find(code);
                    if (!stage || stage->playerLv > bot.lv) return;
                    StageRecord& record = bot.task[stage->id];
                    record.id = stage->id;
                    std::fill_n(record.star.begin(), stars, true);
                    bot.taskID = stage->id;
                }
            }
        }
    }

    void seatGenerals(User& bot) {
        bot.heros.clear();
        bot.equip.clear();
        std::vector<const db::Gun*> free = generals_;
        for (const Seat seat : kSeats) {
            // A beginner has one general, and a seat opens every few levels.
            if (static_cast<int>(seat) > 1 + bot.lv / kLevelsPerSeat) break;
            const db::Gun* general = random_.pick(free);
            std::erase(free, general);
            bot.position[bot.currBase][stationOf(seat)] = true;
            bot.teams[seat] = train(bot, *general);
        }
    }

    /// Gives the general's index.
    int train(User& bot, const db::Gun& general) const {
        Hero& hero = PublicMethod::addHero(bot, database_, general);
        hero.lv = std::min(bot.lv, general.max_lv);
        hero.star = along(general.star, general.highestStar());
        hero.gradeIndex = along(1, static_cast<int>(general.color.size()));
        PublicMethod::unlockSkills(database_, hero);

        const auto& slots = nth(general.equip, hero.gradeIndex);
        for (int slot = 0; slot < along(0, kEquipSlots); ++slot) {
            if (const db::Equip* item = database_.equip.find(slots[slot])) {
                bot.equip[hero.index][slot] = PublicMethod::addEquip(bot, database_, *item).index;
            }
        }
        return hero.index;
    }

    const Database& database_;
    Random random_{kBotSeed};
    std::vector<const db::Gun*> generals_;
    std::set<std::string> names_;
    double progress_ = 0;
};

}  // namespace

std::vector<User> makeBots(const Database& database) {
    BotMaker maker(database);
    std::vector<User> bots;
    for (int number = 0; number < kBotCount + kChampions; ++number) {
        bots.push_back(maker.make(number));
    }
    return bots;
}

}  // namespace ms::server
