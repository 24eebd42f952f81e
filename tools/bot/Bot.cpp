#include "bot/Bot.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "app/db/StageRows.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/Results.h"
#include "app/rules/Earnings.h"
#include "app/rules/Energy.h"
#include "app/rules/PreparedRecords.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TeamPower.h"
#include "app/scenes/results/ResultReport.h"
#include "bot/Choices.h"
#include "bot/Fight.h"
#include "bot/Link.h"
#include "drive/ServerProcess.h"
#include "engine/Engine.h"

namespace ms::bot {
namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 24 * kSecondsPerHour;
constexpr double kWakesAt = 8 * kSecondsPerHour;
constexpr char kAccount[] = "thrifty";
// A stage that was lost is fought again once the power has grown by this much; the energy goes elsewhere till then.
constexpr double kRetryGrowth = 1.05;

/// Midnight before Tuesday, 10 March 2026, local time, as the server reckons its days.
double firstMidnight() {
    std::tm moment{.tm_mday = 10, .tm_mon = 2, .tm_year = 126, .tm_isdst = -1};
    return static_cast<double>(std::mktime(&moment));
}

std::vector<const db::Stage*> stagesOf(const Database& database, const std::vector<db::Chapter>& chapters) {
    std::vector<const db::Stage*> stages;
    for (const db::Chapter& chapter : chapters)
        for (const db::StageGroup& group : chapter)
            for (const std::string& code : group.list) stages.push_back(&database.taskInfo.at(code));
    return stages;
}

/// Each seated general as level/star/class/items worn, each unit's level, and the purse and bag.
std::string holdingsOf(const User& user) {
    std::string text = "lineup";
    for (const Seat seat : kSeats)
        if (const Hero* hero = user.findHero(user.teams[seat])) {
            const WornItems worn = user.wornBy(hero->index);
            text += fmt::format(" {}:{}/{}/{}/{}", hero->id, hero->lv, hero->star, hero->gradeIndex,
                                std::ranges::count_if(worn, [](int item) { return item != 0; }));
        }
    text += "  open";
    for (const Station station : kStations) text += user.locks()[station] ? "1" : "0";
    text += "  units";
    for (const PartKind part : kPartKinds) text += fmt::format(" {}", user.base()[part].lv);
    int materials = 0;
    for (const MaterialStack& stack : user.material) materials += stack.materialNum;
    const auto elite = std::ranges::count_if(user.eliteTask, [](const auto& entry) { return entry.second.cleared(); });
    return text + fmt::format("  elite {}/{}  gold {} diamonds {} generals {} items {} materials {} talents {}", elite,
                              user.eliteTask.size(), user.money, user.diamond, user.heros.size(), user.gunEquip.size(),
                              materials, user.currTalent);
}

const StageRecord* recordOf(const User& user, const db::Stage& stage) {
    const auto& records = stage.type == db::StageType::elite ? user.eliteTask : user.task;
    const auto record = records.find(stage.id);
    return record == records.end() ? nullptr : &record->second;
}

int starsOn(const User& user, const db::Stage& stage) {
    const StageRecord* record = recordOf(user, stage);
    return record ? record->starNum() : 0;
}

/// An elite stage that is open, with attempts left today.
bool canTry(const User& user, const db::Stage& stage) {
    const StageRecord* record = recordOf(user, stage);
    return record && user.lv >= stage.playerLv && (!stage.number || record->sweepCounts < *stage.number);
}

}  // namespace

Bot::Bot(const Database& database, BotOptions options)
    : database_(database),
      options_(options),
      campaign_(stagesOf(database, database.tasks)),
      elite_(stagesOf(database, database.eliteTasks)),
      firstMidnight_(firstMidnight()),
      clock_(firstMidnight_ + kWakesAt),
      dataDir_(std::make_unique<TemporaryDir>()) {
    const server::ServerOptions serverOptions{
        .port = 0, .dataDir = dataDir_->path() / "server", .seed = options.seed, .rendezvousPort = 0};
    server_ = std::make_unique<ServerProcess>(serverOptions, database, clock_.now());
    engine_ = std::make_unique<Engine>(Files(defaultResourceDir(), {}), battleClock_);
    engine_->runScene();
    link_ = std::make_unique<Link>(*server_, clock_, database);
}

Bot::~Bot() = default;

std::vector<DayReport> Bot::run(const std::function<void(const DayReport&)>& onDay) {
    std::vector<DayReport> days;
    link_->logIn(kAccount);
    if (!link_->user().initialTask) playFirstBattle();
    takeDailyGifts(*link_);
    DayReport today{.day = dayNow()};
    const auto closeDay = [&] {
        DayReport report = reportOf(today.day);
        report.energyUsed = today.energyUsed;
        report.battles = today.battles;
        report.lost = today.lost;
        days.push_back(report);
        if (onDay) onDay(report);
    };
    while (true) {
        tendBetweenBattles();
        playWhileEnergyLasts(today);
        if (furthestStage() >= options_.lastStage) break;
        const std::optional<Target> target = nextTarget();
        waitForEnergy(target ? target->stage->consume : 1);
        if (dayNow() == today.day) continue;
        closeDay();
        if (dayNow() > options_.days) return days;
        today = {.day = dayNow()};
        // Battles go differently on another day, so what was lost is tried once more.
        lostAtPower_.clear();
        // A new day: the game is started afresh in the morning.
        link_->logIn(kAccount);
        takeDailyGifts(*link_);
    }
    closeDay();
    return days;
}

const User& Bot::record() {
    return link_->user();
}

User Bot::recordOnServer() {
    Link fresh(*server_, clock_, database_);
    fresh.logIn(kAccount);
    User record = fresh.user();
    // The bot's own link was logged out by that; it comes back as the game would.
    link_->logIn(kAccount);
    return record;
}

void Bot::playFirstBattle() {
    const db::Stage& row = database_.taskInfo.atId(kFirstBattleStage);
    User prepared = PublicMethod::getInitialData(link_->user(), database_);
    prepared.taskID = kFirstBattleStage;
    const Fought fought = fight(database_, prepared, row, options_.seed);
    const int stars = fought.won ? starCount(fought.result) : 0;
    // The result is booked on the real record, as the battle scene puts it back first.
    link_->ask(msg::PassNewscene{.initialTask = 1});
    link_->edit().initialTask = true;
    link_->ask(fightReport(fought.result, sumsOf(link_->user(), database_, fought.result, stars)));
}

void Bot::tendBetweenBattles() {
    claimMissions(*link_);
    summon(*link_);
    trainGenerals(*link_);
    buildShip(*link_);
    seatStrongest(*link_);
}

void Bot::playWhileEnergyLasts(DayReport& day) {
    while (const std::optional<Target> target = nextTarget()) {
        if (link_->user().energy.count < target->stage->consume) return;
        if (!play(*target, day)) return;
        tendBetweenBattles();
        if (furthestStage() >= options_.lastStage) return;
    }
}

std::optional<Bot::Target> Bot::nextTarget() {
    const User& user = link_->user();
    const int furthest = furthestStage();
    if (furthest < std::ssize(campaign_)) {
        const db::Stage& next = *campaign_[static_cast<std::size_t>(furthest)];
        if (user.lv >= next.playerLv && isWorthTrying(next)) return Target{&next, false};
    }
    // The day's elite attempts bring the generals' tokens: the furthest one open is fought, or swept once it has
    // three stars.
    // The elite map opens its stages on the record as the game does.
    User opened = user;
    PublicMethod::checkTask(opened, database_, Difficulty::elite);
    for (auto stage = elite_.rbegin(); stage != elite_.rend(); ++stage) {
        if (!canTry(opened, **stage)) continue;
        if (starsOn(opened, **stage) == 3) return Target{*stage, true};
        if (isWorthTrying(**stage)) return Target{*stage, false};
    }
    // Too weak for anything new: a stage won before is played again for the gear that the lineup lacks, swept when
    // it has three stars.
    const std::set<std::string> wanted = wantedGear(user, database_);
    for (int number = furthest; number >= 1 && !wanted.empty(); --number) {
        const db::Stage& stage = *campaign_[static_cast<std::size_t>(number - 1)];
        const bool sweep = starsOn(user, stage) == 3;
        if ((sweep || isWorthTrying(stage)) && drops(database_, stage, wanted, sweep)) return Target{&stage, sweep};
    }
    // Or the furthest stage won with three stars is swept for its gold and experience, or failing one the furthest
    // stage won is played again.
    for (int number = furthest; number >= 1; --number) {
        const db::Stage& stage = *campaign_[static_cast<std::size_t>(number - 1)];
        if (starsOn(user, stage) == 3) return Target{&stage, true};
    }
    if (furthest >= 1) return Target{campaign_[static_cast<std::size_t>(furthest - 1)], false};
    return std::nullopt;
}

bool Bot::isWorthTrying(const db::Stage& stage) {
    const auto lost = lostAtPower_.find(stage.id);
    return lost == lostAtPower_.end() || link_->user().power >= lost->second * kRetryGrowth;
}

bool Bot::play(const Target& target, DayReport& day) {
    const db::Stage& row = *target.stage;
    if (const Answer entry = link_->ask(msg::EnterStage{StageEntry::campaign, row.id}); entry.refused()) {
        // The refusal brings the server's count of the energy, which the record now holds.
        if (entry.ack->resMst.ret == FailType::GAS_IS_ZERO) return false;
        throw Error("the server would not open stage {}: {} {}", row.code, static_cast<int>(entry.ack->resMst.ret),
                    entry.ack->resMst.msg);
    }
    day.energyUsed += row.consume;
    ++day.battles;
    BattleResult result{.stage = &row, .stars = {true, true, true}};
    int stars = 3;
    if (!target.sweep) {
        seatStrongest(*link_, row.fitGuns);
        const User& user = link_->user();
        const bool isNext = row.type == db::StageType::campaign && starsOn(user, row) == 0;
        const Fought fought = fight(database_, user, row, options_.seed + ++battles_);
        // The day goes on while the battle is fought.
        clock_.advance(fought.seconds);
        result = fought.result;
        stars = fought.won ? starCount(result) : 0;
        if (isNext) attempts_.push_back({furthestStage() + 1, user.lv, user.power, row.fightingCap, fought.won, stars});
    }
    const Answer booked = link_->ask(fightReport(result, sumsOf(link_->user(), database_, result, stars)));
    if (booked.refused()) throw Error("the server refused the result of stage {}", row.code);
    if (stars == 0) {
        ++day.lost;
        // Measured on the lineup of most power, which the next battles are fought with unless a stage asks otherwise.
        seatStrongest(*link_);
        lostAtPower_[row.id] = link_->user().power;
        return true;
    }
    lostAtPower_.erase(row.id);
    openFreeChests(row, stars);
    openStations(*link_);
    return true;
}

void Bot::openFreeChests(const db::Stage& stage, int stars) {
    int opened = 0;
    for (int chest = 0; chest < stars; ++chest) {
        if (PublicMethod::chestPrice(link_->user(), database_, stage, false, opened) > 0) return;
        if (!link_->ask(msg::OpenBoxInfo{chest}).refused()) ++opened;
    }
}

void Bot::waitForEnergy(int cost) {
    const User& user = link_->user();
    const double period = PublicMethod::energyPeriod(user, database_);
    const int missing = std::max(1, cost - user.energy.count);
    const double wait = std::max(1.0, user.energy.cd) + (missing - 1) * period;
    const double midnight = firstMidnight_ + dayNow() * kSecondsPerDay;
    // Asleep from midnight, the player is back in the morning with what the night brought.
    clock_.set(clock_.now() + wait < midnight ? clock_.now() + wait : midnight + kWakesAt);
}

int Bot::furthestStage() {
    const User& user = link_->user();
    int number = 0;
    while (number < std::ssize(campaign_) && starsOn(user, *campaign_[static_cast<std::size_t>(number)]) > 0) ++number;
    return number;
}

int Bot::dayNow() const {
    return 1 + static_cast<int>(std::floor((clock_.now() - firstMidnight_) / kSecondsPerDay));
}

DayReport Bot::reportOf(int day) {
    const User& user = link_->user();
    const int furthest = furthestStage();
    DayReport report{
        .day = day, .level = user.lv, .stage = furthest, .power = user.power, .holdings = holdingsOf(user)};
    if (furthest < std::ssize(campaign_)) report.nextCap = campaign_[static_cast<std::size_t>(furthest)]->fightingCap;
    return report;
}

}  // namespace ms::bot
