/*
 * Checks how mail attachments are taken, counted, refused and aged out. An admin command posts one
 * mail, the ReceiveMail and ReceiveAllMail requests take from it, and the tests compare the
 * player's emailCount, gold and bag before and after. The mail's code, read from the list, ties
 * the single takes to that mail.
 */
#include "app/db/ItemRows.h"
#include "app/net/messages/Mail.h"
#include "app/rules/Bag.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

class Mail : public ServerTest {
protected:
    msg::MailData onlyMail() {
        // A wrong count is recorded without ending the test, and at(0) then throws on an empty
        // list instead of reading past it.
        const auto list = send(msg::ReqMailInfo{}).get<msg::SendMailInfo>().mailData;
        EXPECT_EQ(list.size(), 1u);
        return list.at(0);
    }
    const db::Equip& sword() { return *db.equip.begin(); }
    const db::Material& iron() { return *db.material.begin(); }
};

TEST_F(Mail, EachAttachmentIsTakenOnceAndTheRestSurvivesARestart) {
    admin(fmt::format("mail 100 0 5 {} 2", sword().code));
    // 100 gold is one, 5 energy is one and two swords are two, which makes 4; the 0 adds nothing.
    // Taking the gold and one sword leaves 2.
    EXPECT_EQ(user().emailCount, 4) << "gold, energy and a row for each piece";
    const std::string code = onlyMail().code;
    const int gold = user().money;

    const Answer taken = send(msg::ReceiveMail{code, static_cast<int>(MailKind::gold), {}});
    ASSERT_TRUE(taken.ok());
    EXPECT_EQ(user().money, gold + 100);
    EXPECT_EQ(taken.get<msg::SendNotReceiveMail>().mailData.at(0).goldNum, 0);
    EXPECT_FALSE(send(msg::ReceiveMail{code, static_cast<int>(MailKind::gold), {}}).ok()) << "a second take";
    EXPECT_EQ(user().money, gold + 100);

    const int equipment = static_cast<int>(user().gunEquip.size());
    ASSERT_TRUE(send(msg::ReceiveMail{code, static_cast<int>(MailKind::equipment), sword().id}).ok());
    EXPECT_EQ(static_cast<int>(user().gunEquip.size()), equipment + 1) << "one receipt, one piece";
    EXPECT_EQ(user().emailCount, 2);

    restart();
    EXPECT_EQ(onlyMail().equipData.at(0).goodNum, 1);
    ASSERT_TRUE(send(msg::ReceiveAllMail{}).ok());
    EXPECT_TRUE(send(msg::ReqMailInfo{}).get<msg::SendMailInfo>().mailData.empty());
    EXPECT_EQ(user().emailCount, 0);
    EXPECT_FALSE(send(msg::ReceiveMail{code, static_cast<int>(MailKind::energy), {}}).ok()) << "the mail is gone";
}

TEST_F(Mail, AFullBagRefusesTheWholeTake) {
    admin(fmt::format("mail 50 0 0 {} 1 {} 3", sword().code, iron().code));
    // The limit is set to what the player already carries, so there is no room for one more piece
    // while the mail still waits.
    edit([&](User& user) { user.bagSize = static_cast<int>(user.gunEquip.size()); });
    ASSERT_EQ(PublicMethod::judgeEquipBag(user(), db), 0);
    const int gold = user().money;
    const std::string code = onlyMail().code;
    EXPECT_EQ(send(msg::ReceiveAllMail{}).failure(), FailType::EQUIP_BAG_SIZE);
    EXPECT_EQ(send(msg::ReceiveMail{code, static_cast<int>(MailKind::equipment), sword().id}).failure(),
              FailType::EQUIP_BAG_SIZE);
    EXPECT_EQ(user().money, gold) << "nothing of a refused take-all is kept";
    EXPECT_EQ(send(msg::ReceiveMail{code, static_cast<int>(MailKind::material), iron().id}).failure(),
              FailType::ITEM_BAG_SIZE);
    EXPECT_TRUE(send(msg::ReceiveMail{code, static_cast<int>(MailKind::gold), {}}).ok()) << "gold takes no room";
}

TEST_F(Mail, MailLastsThirtyDays) {
    admin("mail 10 0 0");
    // After 29 of the 30 days one is left; one more day removes the mail and its share of
    // emailCount.
    skip(29 * 24 * 3600.0);
    EXPECT_EQ(onlyMail().days, 1);
    skip(24 * 3600.0);
    EXPECT_TRUE(send(msg::ReqMailInfo{}).get<msg::SendMailInfo>().mailData.empty());
    EXPECT_EQ(user().emailCount, 0);
}

}  // namespace
}  // namespace ms::server
