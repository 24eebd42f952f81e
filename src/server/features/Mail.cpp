// Mail with attachments: each attachment is taken once, and only when the bag has room for it.

#include <fmt/format.h>

#include <utility>

#include "app/db/ItemRows.h"
#include "app/net/messages/Mail.h"
#include "app/rules/MailRoom.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

// Both the days left that the client sees and the age at which `dropOldMail` erases a mail come
// from this number.
constexpr int kDaysKept = 30;
// Checked only when a mail is sent; at 100 stored mails a further one is refused.
constexpr int kMostMails = 100;

struct StoredMail {
    msg::MailData mail;
    int day = 0;  ///< the `Date::dayNumber` it came on
    MS_FIELDS(mail, day)
};

struct MailState {
    static constexpr auto kName = "mail";

    std::vector<StoredMail> mails;
    // Numbers the mail codes. It only counts up, so a code is not reused after its mail is gone,
    // and `receive` can find a mail by code alone.
    int serial = 0;
    MS_FIELDS(mails, serial)
};

/// The attachments as the client lists them: a row for each equipment piece and one for each material.
std::vector<MailEntry> entriesOf(const msg::MailData& mail) {
    std::vector<MailEntry> entries;
    // Amounts of zero or less get no row, so a mail whose attachments are all taken yields an
    // empty list. `receive` uses that to tell when to erase it.
    const auto attach = [&](MailKind kind, int count, int id = 0) {
        if (count > 0) entries.push_back({.mailCode = mail.code, .type = kind, .num = count, .id = id});
    };
    attach(MailKind::gold, mail.goldNum);
    attach(MailKind::diamond, mail.diamondNum);
    attach(MailKind::energy, mail.gasNum);
    for (const GoodsCount& items : mail.equipData) {
        // Three pieces of one item become three rows of 1, whereas 30 of one material stay a
        // single row of 30.
        for (int piece = 0; piece < items.goodNum; ++piece) attach(MailKind::equipment, 1, items.id);
    }
    for (const GoodsCount& material : mail.materialData) attach(MailKind::material, material.goodNum, material.id);
    return entries;
}

std::vector<msg::MailData> listOf(const MailState& state, int today) {
    std::vector<msg::MailData> list;
    for (const StoredMail& stored : state.mails) {
        list.push_back(stored.mail);
        // Set on the copy, so the stored mail never holds a stale figure. A mail that came on day
        // 100 shows 30 - (103 - 100) = 27 on day 103.
        list.back().days = kDaysKept - (today - stored.day);
    }
    return list;
}

/// The count on the city's mail button, and the list that the panel rebuilds from.
void tellMail(Request& request) {
    const MailState& state = request.state<MailState>();
    int entries = 0;
    // Counts attachment rows, not mails: one mail with gold and two equipment pieces adds 3, and a
    // mail without attachments adds nothing.
    for (const StoredMail& stored : state.mails) entries += static_cast<int>(entriesOf(stored.mail).size());
    request.user().emailCount = entries;
}

void sendList(Request& request, const msg::ReqMailInfo&) {
    request.withoutAck();
    request.reply(msg::SendMailInfo{listOf(request.state<MailState>(), request.today().dayNumber())});
}

// Mails keep equipment and materials by id, while rewards are made from codes, so the row is
// looked up here. For gold, diamond and energy the id is ignored.
Reward rewardOf(const Database& database, MailKind kind, int count, int id) {
    switch (kind) {
        case MailKind::gold: return Reward::gold(count);
        case MailKind::diamond: return Reward::diamond(count);
        case MailKind::energy: return Reward::energy(count);
        case MailKind::equipment:
            return Reward::equipment(found(database.equip.findById(id), FailType::SYSTEM_ERROR).code, count);
        case MailKind::material:
            return Reward::material(found(database.material.findById(id), FailType::SYSTEM_ERROR).code, count);
    }
    refuse(FailType::SYSTEM_ERROR);
}

FailType bagFull(MailKind kind) {
    return kind == MailKind::equipment ? FailType::EQUIP_BAG_SIZE : FailType::ITEM_BAG_SIZE;
}

/// Takes one attachment out of the mail and answers its amount; refuses one that is gone.
int takeAttachment(msg::MailData& mail, MailKind kind, int id) {
    // Returns the amount and leaves 0 in its place, so a second receipt of the same attachment is
    // refused.
    const auto takeAmount = [](int& amount) {
        require(amount > 0, "这个附件已经领取过了");
        return std::exchange(amount, 0);
    };
    switch (kind) {
        case MailKind::gold: return takeAmount(mail.goldNum);
        case MailKind::diamond: return takeAmount(mail.diamondNum);
        case MailKind::energy: return takeAmount(mail.gasNum);
        case MailKind::equipment: {
            // One receipt takes one piece, as the client lists one row for each.
            const auto items = std::ranges::find(mail.equipData, id, &GoodsCount::id);
            require(items != mail.equipData.end() && items->goodNum > 0, "这个附件已经领取过了");
            // An entry is erased with its last piece. Sending the same item twice in one mail
            // makes two entries with the same id, and the search can reach the second only once
            // the first is gone.
            if (--items->goodNum == 0) mail.equipData.erase(items);
            return 1;
        }
        case MailKind::material: {
            const auto items = std::ranges::find(mail.materialData, id, &GoodsCount::id);
            require(items != mail.materialData.end(), "这个附件已经领取过了");
            // Read before the erase, which invalidates the iterator. A material is taken whole,
            // matching its single row.
            const int count = items->goodNum;
            mail.materialData.erase(items);
            return count;
        }
    }
    refuse(FailType::SYSTEM_ERROR);
}

void answerWithList(Request& request) {
    tellMail(request);
    request.reply(msg::SendNotReceiveMail{listOf(request.state<MailState>(), request.today().dayNumber())});
}

void receive(Request& request, const msg::ReceiveMail& order) {
    // The type arrives as a plain number, so its range is checked before the cast. This relies on
    // gold being the lowest `MailKind` and material the highest.
    require(order.type >= static_cast<int>(MailKind::gold) && order.type <= static_cast<int>(MailKind::material),
            FailType::SYSTEM_ERROR);
    const auto kind = static_cast<MailKind>(order.type);
    // Only equipment and materials need an id; for the other kinds a missing one becomes 0 and is
    // not used.
    const int id = order.id.value_or(0);
    auto& mails = request.state<MailState>().mails;
    const auto stored = std::ranges::find(mails, order.code, [](const StoredMail& one) { return one.mail.code; });
    require(stored != mails.end(), "这封邮件已经不在了");
    const int count = takeAttachment(stored->mail, kind, id);
    const MailEntry entry{.type = kind, .num = count, .id = id};
    require(PublicMethod::mailFits(request.user(), request.db(), {entry}), bagFull(kind));
    request.grant(rewardOf(request.db(), kind, count, id));
    // The mail goes with its last attachment. `stored` must not be used after this erase.
    if (entriesOf(stored->mail).empty()) mails.erase(stored);
    answerWithList(request);
}

void receiveAll(Request& request, const msg::ReceiveAllMail&) {
    auto& mails = request.state<MailState>().mails;
    std::vector<MailEntry> entries;
    for (const StoredMail& stored : mails) std::ranges::move(entriesOf(stored.mail), std::back_inserter(entries));
    // The attachments of all mails are tested against the bags together, before anything is
    // granted. It is all or nothing: if they do not fit as a whole, none is taken.
    require(PublicMethod::mailFits(request.user(), request.db(), entries), FailType::EQUIP_BAG_SIZE);
    for (const MailEntry& entry : entries) request.grant(rewardOf(request.db(), entry.type, entry.num, entry.id));
    // Mails that had no attachments are removed as well.
    mails.clear();
    answerWithList(request);
}

void dropOldMail(Request& request) {
    const int today = request.today().dayNumber();
    // A mail from day 100 is still kept on day 129 and goes on day 130, when its days left would
    // reach 0.
    std::erase_if(request.state<MailState>().mails,
                  [today](const StoredMail& stored) { return today - stored.day >= kDaysKept; });
    // Erasing mails changes the number of attachments waiting, so the count is worked out again.
    tellMail(request);
}

/// mail GOLD DIAMOND ENERGY [ITEM_CODE COUNT]...: sends the player a mail.
void sendMail(Request& request, Arguments& arguments) {
    MailState& state = request.state<MailState>();
    require(std::ssize(state.mails) < kMostMails, "too much mail");
    const Date today = request.today();
    // The serial is raised before use, so the first mail is M1.
    msg::MailData mail{.code = fmt::format("M{}", ++state.serial),
                       .title = "系统邮件",
                       .content = "感谢主公一路征战，特奉上补给，请查收附件。",
                       .date = fmt::format("{}/{}/{}", today.year, today.month, today.day)};
    mail.goldNum = arguments.number();
    mail.diamondNum = arguments.number();
    mail.gasNum = arguments.number();
    while (!arguments.empty()) {
        const std::string code = arguments.word();
        const int count = arguments.number(1, 999);
        // Equipment is searched before materials, so a code found in both tables would be sent as
        // equipment. Each pair adds its own entry, even when a code is repeated.
        if (const auto* equip = request.db().equip.find(code))
            mail.equipData.push_back({equip->id, count});
        else if (const auto* material = request.db().material.find(code))
            mail.materialData.push_back({material->id, count});
        else
            refuse("nothing is called " + code);
    }
    // The mail joins the list only after every code has been recognised. The day number stored
    // with it is what its age is measured from, not the written date.
    state.mails.push_back({std::move(mail), today.dayNumber()});
    tellMail(request);
}

const Registration registration("mail", [](Hooks& hooks) {
    hooks.onNewDay(dropOldMail);
    hooks.on(sendList);
    hooks.on(receive);
    hooks.on(receiveAll);
    hooks.command("mail GOLD DIAMOND ENERGY [ITEM_CODE COUNT]...", sendMail);
});

}  // namespace
}  // namespace ms::server
