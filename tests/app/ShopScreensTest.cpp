/*
 * Drives the gold shop, charge, exchange, VIP and first-gift screens with scripted journeys and
 * then reads the scene tree by node name. The ShopScreens fixture logs a player in and stops on
 * MainScene; ExchangeShop builds on it, grants two materials and opens the exchange shop, so its
 * tests begin with the forge page in place. Some tests tap as a player does, others hand a message
 * straight to the scene or the app, or add a widget to the running scene and measure it. The plain
 * TEST cases need no app: they check placement and level arithmetic from values alone.
 */
#include <gmock/gmock.h>

#include "app/common/Digits.h"
#include "app/common/Indicators.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/db/ServerRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Exchange.h"
#include "app/net/messages/PossessionState.h"
#include "app/rules/ShopGoods.h"
#include "app/scenes/exchange/ExchangeResult.h"
#include "app/scenes/exchange/ExchangeShopScene.h"
#include "app/scenes/exchange/StockTile.h"
#include "app/scenes/profile/ExpBar.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shop/CardPanel.h"
#include "app/scenes/shop/FirstGiftPopup.h"
#include "app/scenes/shop/VipUI.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

/// The daily mission that counts gold purchases.
constexpr int kGoldMission = 10161;

// Gives -1 when the player's list has no mission of this id, so a caller can tell a mission that
// was not handed out from one that stands at zero.
int progressOf(const User& user, int missionId) {
    const auto mission = std::ranges::find(user.task_info, missionId, &Mission::id);
    return mission == user.task_info.end() ? -1 : mission->speed;
}

class ShopScreens : public testing::Test {
protected:
    // The script ends on MainScene, which is where each test's own "open" or "tap" starts from.
    ShopScreens() { journey.play("admin skip-tutorial \n admin unlock-all \n login 周公瑾 \n until scene MainScene"); }

    // A missing node and a label without text both read as an empty string. The cast is not
    // checked at run time, so the name must belong to a Label.
    std::string textOf(const char* name) {
        const Node* node = app.scene().find(name);
        return node ? static_cast<const Label*>(node)->text() : "";
    }
    // False for a hidden node and for one that does not exist, so an expected false does not tell
    // the two apart.
    bool shown(const char* name) {
        const Node* node = app.scene().find(name);
        return node && node->visible();
    }

    // The order of these members matters: journey and app are both taken from rig, so rig is
    // declared first, built first and destroyed last.
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// The counter is read twice: right after the tap on "ok", to show that the step does not wait for
// time to pass, and again after a wait, to show that whatever arrives meanwhile does not count the
// same purchase a second time.
TEST_F(ShopScreens, AGoldPurchaseAdvancesTheMissionsAsItLeavesAndOnlyOnce) {
    // The gold mission is handed out from its level on.
    journey.play("admin level 20 \n open ShopScene:money \n until scene ShopScene \n wait 1");
    const int before = progressOf(app.user(), kGoldMission);
    // A mission that is not in the list reads -1. Stopping here keeps that setup error apart from
    // a purchase that failed to count.
    ASSERT_GE(before, 0);
    journey.play("tap pack1 \n tap ok");
    EXPECT_EQ(progressOf(app.user(), kGoldMission), before + 1);
    journey.play("wait 1");
    EXPECT_EQ(progressOf(app.user(), kGoldMission), before + 1);
    EXPECT_EQ(app.user().money, 8000);
}

// Every clerk line stands inside the paper, clear of its corner ornaments.
// Both stores write a pack's amount and price in digit pictures: "x" and the value, "￥" or the diamond and the cost.
TEST_F(ShopScreens, PackTilesCountInDigitPictures) {
    // Searches inside the named tile, so the part found belongs to that pack. A dynamic_cast of
    // null gives null, so a missing tile, a missing part and a part that is not a DigitStrip all
    // come out as null.
    const auto strip = [this](const char* pack, const char* part) {
        const Node* tile = app.scene().find(pack);
        const Node* node = tile ? tile->find(part) : nullptr;
        return dynamic_cast<const DigitStrip*>(node);
    };
    journey.play("open ShopScene:money \n until scene ShopScene \n wait 1");
    // Asserted, not just expected, because the lines below dereference what the same lookup
    // returns.
    ASSERT_NE(strip("pack6", "amount"), nullptr);
    EXPECT_EQ(strip("pack6", "amount")->shownText(), "x1250k");
    EXPECT_EQ(strip("pack6", "price")->shownText(), "5k");
    EXPECT_EQ(app.scene().find("pack6")->find("yuan"), nullptr) << "gold is paid in diamonds";
    EXPECT_EQ(app.scene().find("pack6")->find("packArt"), nullptr) << "the gold packs carry no picture";
    journey.play("open ChargeMoneyScene \n until scene ChargeMoneyScene \n until node pack1 \n wait 1");
    ASSERT_NE(strip("pack1", "price"), nullptr);
    EXPECT_EQ(strip("pack1", "amount")->shownText(), "x60");
    // The tile may be dereferenced here because the price strip found inside it above already
    // proves that it exists.
    const auto* yuan = dynamic_cast<const Sprite*>(app.scene().find("pack1")->find("yuan"));
    ASSERT_NE(yuan, nullptr);
    EXPECT_EQ(yuan->picture()->path, "data/kit/digits/gold/yuan.png");
    EXPECT_NE(app.scene().find("pack1")->find("packArt"), nullptr);

    // A pack is its tile alone: no plate under the price, and a press leaves its size.
    Node& pack = *app.scene().find("pack1");
    // Looks at the direct children. One fails the check only if it is a NineSlice, has a picture
    // and that picture is the plate; the null tests stand first so that the path is read only
    // where there is one.
    for (const Node* child : pack.children()) {
        const auto* plate = dynamic_cast<const NineSlice*>(child);
        EXPECT_FALSE(plate && plate->picture() && plate->picture()->path == "data/kit/plate.png");
    }
    const Vec2 middle = pack.boundsInScene().center();
    // The scale is read while the finger is still down, since a press effect would be gone after
    // the release. The touch then ends as cancelled, not ended, so that no tap on the pack is
    // completed and no purchase begins.
    engine().touch(TouchPhase::began, middle);
    EXPECT_DOUBLE_EQ(pack.scale().x, 1);
    engine().touch(TouchPhase::cancelled, middle);
}

// The days left of a card to claim stand under its claim art, inside the panel, and a press leaves its size.
TEST_F(ShopScreens, TheDaysLeftStandUnderTheClaimArt) {
    auto& card = app.scene().add<CardPanel>(app.db().diamondCard.at(0));
    // The state is given by hand, so the panel can be measured without a server answer. It has to
    // be the claim state, because the test needs both the claim art and the day line.
    card.showState({1, CardState::toClaim, 12});
    const Node* art = card.find("artFont1");
    const Node* days = card.find("daysLeft");
    ASSERT_TRUE(art && days);
    const Rect artBox = art->boundsInScene();
    const Rect daysBox = days->boundsInScene();
    // Heights grow upwards here: top() of the lower box is compared with y, the bottom edge, of
    // the upper one, with one unit allowed for overlap.
    EXPECT_LE(daysBox.top(), artBox.y + 1) << "under the art";
    EXPECT_NEAR(daysBox.center().x, artBox.center().x, 1);
    EXPECT_GE(daysBox.y, card.boundsInScene().y) << "inside the panel";
}

// The gift's tiles: a hexagon frames an item by its quality and shows a currency alone; both count in "x" and digit
// pictures, and only equipment wears stars.
TEST_F(ShopScreens, GiftTilesCountInPicturesAndStarOnlyEquipment) {
    // Searches the whole subtree of the tile, so a star row is found however deep it hangs.
    const auto starred = [](const Node& tile) { return !allUnder<StarRow>(tile).empty(); };
    Node& parent = app.scene().add();
    // A material whose row has stars is chosen on purpose. The tile could draw them from the data,
    // so their absence shows that the kind of goods decides and not the row.
    const auto material = std::ranges::find_if(app.db().material, [](const db::Material& row) { return row.star > 0; });
    ASSERT_NE(material, app.db().material.end());
    const db::Equip& equip = *std::ranges::find_if(app.db().equip, [](const db::Equip& row) { return row.star > 0; });
    const GoodsIco& stack = addGiftTile(parent, app, Reward::material(material->code, 10), GiftTile::hexagon);
    EXPECT_EQ(stack.find("count")->shownText(), "x10");
    EXPECT_EQ(stack.find("amount"), nullptr);
    EXPECT_FALSE(starred(stack));
    // A single piece of equipment draws no count strip at all, while the stack of ten above shows
    // "x10".
    const GoodsIco& gear = addGiftTile(parent, app, Reward::equipment(equip.code, 1), GiftTile::hexagon);
    EXPECT_EQ(gear.find("count"), nullptr);
    EXPECT_TRUE(starred(gear));
    const GoodsIco& gold = addGiftTile(parent, app, Reward::gold(10000), GiftTile::hexagon);
    EXPECT_EQ(gold.find("count")->shownText(), "x10000");
    const std::vector<std::string> pictures = picturesOf(gold);
    // The frame is ruled out by a part of its path, which covers every picture whose path contains
    // it and not just the one for a single quality.
    EXPECT_THAT(pictures, testing::Not(testing::Contains(testing::HasSubstr("equipBg"))));
    EXPECT_THAT(pictures, testing::Not(testing::Contains("data/common/hero_icon.png"))) << "a currency alone";
}

// Each news line of the equip shop's table is set into the one label in turn and measured again,
// so a longer line added to the data is checked too. Sideways the words keep 24 units from both
// edges of the paper, for its ornaments; in height they only have to stay within it.
TEST_F(ShopScreens, TheClerksLinesFitHisBubble) {
    constexpr double kOrnament = 24;
    journey.play("open ExchangeShopScene \n until node forgePage \n wait 1");
    const Node* bubble = app.scene().find("clerkBubble");
    auto* line = dynamic_cast<Label*>(app.scene().find("clerkLine"));
    ASSERT_TRUE(bubble && line);
    const Rect paper = bubble->boundsInScene();
    for (const std::string& news : app.db().equipShop->news) {
        line->setText(news);
        const Rect words = line->boundsInScene();
        EXPECT_GE(words.x, paper.x + kOrnament) << news;
        EXPECT_LE(words.right(), paper.right() - kOrnament) << news;
        EXPECT_GE(words.y, paper.y) << news;
        EXPECT_LE(words.top(), paper.top()) << news;
    }
}

TEST(ExchangeResultPlaces, OneOrTwoSideBySideThenTheSmallerHalfOverTheLarger) {
    // Turns the places into row lengths from the highest row down. For three items the heights
    // give one place on top and two below, which comes out as {1, 2}.
    const auto rows = [](std::size_t count) {
        // The key is the exact y, so places of one row must share the very same value.
        // std::greater puts the largest y, the upper row, first.
        std::map<double, int, std::greater<>> byHeight;
        // operator[] starts a new height at 0, so each place adds one to the length of its row.
        for (const Vec2 place : exchangeResultPlaces(count)) ++byHeight[place.y];
        std::vector<int> lengths;
        for (const auto& [y, length] : byHeight) lengths.push_back(length);
        return lengths;
    };
    EXPECT_THAT(rows(1), testing::ElementsAre(1));
    EXPECT_THAT(rows(2), testing::ElementsAre(2));
    EXPECT_THAT(rows(3), testing::ElementsAre(1, 2));
    EXPECT_THAT(rows(4), testing::ElementsAre(2, 2));
    EXPECT_THAT(rows(5), testing::ElementsAre(2, 3));
    EXPECT_THAT(rows(6), testing::ElementsAre(3, 3));
    EXPECT_DOUBLE_EQ(exchangeResultPlaces(1).front().x, 0) << "one item stands in the middle";
    // The places come with the upper row first: index 0 is the lone item on top, and 1 and 2 are
    // the pair below it, mirrored about x = 0.
    const std::vector<Vec2> three = exchangeResultPlaces(3);
    EXPECT_DOUBLE_EQ(three[0].x, 0);
    EXPECT_DOUBLE_EQ(three[1].x, -three[2].x);
}

// The base constructor has logged the player in before this one runs, so the grants reach his
// record. They also come before the scene is opened, so the page already draws its count from the
// 60 pieces of wj_01.
class ExchangeShop : public ShopScreens {
protected:
    ExchangeShop() {
        journey.play(
            "admin grant wj_01 60 \n admin grant ws_01 3000 \n open ExchangeShopScene \n until node forgePage");
    }
    // Casts to a reference, which throws std::bad_cast when another scene is current. Call it only
    // while the exchange shop is on screen, and call it again after the shop was left and
    // reopened.
    ExchangeShopScene& shop() { return dynamic_cast<ExchangeShopScene&>(app.scene()); }
    // The number is the last child of the count node; a missing node gives an empty string.
    std::string shardCount() {
        const Node* count = app.scene().find("currencyCount");
        return count ? count->children().back()->shownText() : "";
    }
};

// The page does not watch the player's record. It reads its shard count again when a consumption
// is reported, so 65 appears with the second message although the record held it before the first.
TEST_F(ExchangeShop, OnlyAConsumptionRedrawsTheShardCount) {
    ASSERT_EQ(shardCount(), "x60");
    const auto shards = std::ranges::find(app.editUser().material, std::string("wj_01"), &MaterialStack::materialCode);
    ASSERT_NE(shards, app.editUser().material.end());
    // Raises the record without telling the page, so that record and display differ until the page
    // redraws.
    shards->materialNum += 5;
    shop().onRecv(Message(msg::ItemInfo{.handleType = msg::ItemInfo::Change::add}));
    EXPECT_EQ(shardCount(), "x60") << "an addition does not reach the page";
    // The message as built here carries no amount, so the 65 shown next can only come from the
    // player's record.
    shop().onRecv(Message(msg::ItemInfo{.handleType = msg::ItemInfo::Change::consume}));
    EXPECT_EQ(shardCount(), "x65");
}

// isClick() is the lock on purchases. The tap sets it, it holds through the wait without an
// answer, it makes the tap on the other box do nothing, and it is gone once the shop has been left
// and opened anew.
TEST_F(ExchangeShop, OnePurchaseAtATimeAndAnUnansweredOneHoldsTheShopUntilItIsLeft) {
    journey.play("server silent \n tap box2");
    ASSERT_TRUE(shop().isClick());
    journey.play("wait 11");
    EXPECT_TRUE(shop().isClick()) << "the request may yet have gone through";
    journey.play("tap box1 \n wait 1");
    EXPECT_EQ(app.scene().find("dialog"), nullptr) << "not even a shortage is told while a purchase is under way";
    journey.play("tap back \n until scene MainScene \n open ExchangeShopScene \n until node forgePage");
    EXPECT_FALSE(shop().isClick());
}

TEST_F(ExchangeShop, ClosingTheShortageDialogEndsThePurchaseThatWasUnderWay) {
    // The first forging succeeds and uses up shards, so that the next tap on the same box falls
    // short and brings the dialog.
    journey.play("tap box1 \n until node exchangeResult \n wait 1 \n tap 100 100 \n until no node exchangeResult");
    journey.play("tap box1 \n until node dialog");
    // Takes the purchase lock by hand while the dialog stands. Closing the dialog has to release
    // it, or the shop would ignore every later tap until it is left.
    shop().beginPurchase();
    journey.play("tap close \n until no node dialog");
    EXPECT_FALSE(shop().isClick());
}

// A stock id is looked up among the equipment before the materials, a forge result's among the materials first;
// one that no table has shows its count alone, and a bought tile wears the stamp with nothing darkening it.
TEST_F(ExchangeShop, StockTilesShowTheirGoodsAsTheyStand) {
    // Works on a copy of the tables, so the row added below does not reach the app's own content.
    Database content = app.db();
    const db::Equip& equip = *content.equip.begin();
    db::Material twin = *content.material.begin();
    // The twin gets its own code, under which it is put into the table, but shares the id of an
    // equipment row. One id then stands in both tables, and the order of the lookup alone decides
    // which row is found.
    twin.code = "twin";
    twin.id = equip.id;
    content.material.put(twin.code, twin);
    using enum PublicMethod::GoodsLookup;
    for (const auto& [order, kind, code] : {std::tuple(equipmentFirst, RewardKind::equipment, equip.code),
                                            std::tuple(materialFirst, RewardKind::material, twin.code)}) {
        // The same id gives equip.code with equipmentFirst and "twin" with materialFirst; the pair
        // compares kind and code together.
        const auto goods = PublicMethod::goodsOf(content, equip.id, 2, order);
        ASSERT_TRUE(goods.has_value());
        EXPECT_EQ(std::pair(goods->kind, goods->code), std::pair(kind, code));
    }

    const msg::ShopEntry unknown{.index = 1, .id = 999, .num = 7, .consumeNum = 5, .isExchange = 1};
    // The tile gets std::nullopt for its goods, as for an id that no table has. It must still show
    // the 7 pieces on its badge and, because isExchange is 1, the stamp.
    auto& tile = app.scene().add<StockTile>(app, unknown, std::nullopt, "data/top/money.png", 100);
    EXPECT_EQ(tile.find("goodsName"), nullptr) << "no row, no name";
    const Node* badge = tile.find("countBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->children().front()->shownText(), "7");
    EXPECT_NE(tile.find("exchanged"), nullptr);
    EXPECT_EQ(tile.find("shade"), nullptr);
}

// A stock the server sends by itself reaches the stocked page shown; the forge page, which has none, drops it.
TEST_F(ExchangeShop, AnUnaskedStockReachesTheStockedPage) {
    const msg::ReqPvpShopSwap stock{.pvpShopList = {{.index = 1, .id = 999, .num = 2, .consumeNum = 5},
                                                    {.index = 2, .id = 998, .num = 3, .consumeNum = 5}},
                                    .nextRefreshCTime = "21:00:00"};
    // Delivered through the app and not by calling the scene, so the way from the app to the page
    // on show is tested as well. The forge page is up at this moment and must simply stay.
    app.onMsg(Message(stock), nullptr);
    EXPECT_NE(app.scene().find("forgePage"), nullptr);
    journey.play("tap nextPage \n until node refreshHour \n wait 0.5");
    app.onMsg(Message(stock), nullptr);
    // Of the "21:00:00" in the message the page shows the hour alone.
    EXPECT_EQ(textOf("refreshHour"), "21点");
    // One tile for each of the two entries: the stock that was sent replaces what the page showed
    // and is not added to it.
    EXPECT_EQ(allUnder<StockTile>(*app.scene().find("stock")).size(), 2u);
}

TEST_F(ExchangeShop, AForgeResultRecoloursOnlyTheTappedBoxsPrice) {
    const auto colour = [this](const char* name) {
        return dynamic_cast<const Label&>(*app.scene().find(name)).style().color;
    };
    ASSERT_EQ(colour("price2"), Color::white());
    // Empties the stack in the record without a message, so the prices on show are out of date
    // until something recolours them.
    for (MaterialStack& stack : app.editUser().material) {
        if (stack.materialCode == "wj_01") stack.materialNum = 0;
    }
    // The tap is needed even though it ends in the shortage dialog: the result message below names
    // no box, so the shop has to remember which one was tapped last.
    journey.play("tap box1 \n until node dialog \n tap close \n until no node dialog");
    shop().onRecv(Message(msg::SwapPieceResult{.equipCode = {1}, .num = 1}));
    EXPECT_EQ(colour("price1"), (Color{255, 0, 0}));
    EXPECT_EQ(colour("price2"), Color::white()) << "only the box that was bought";
}

TEST_F(ExchangeShop, AForgeResultShowsEveryItemWithItsCountAndClosesOnATouch) {
    // One num serves the whole result: each of the three items shows "x4", not a share of the
    // four.
    shop().onRecv(Message(msg::SwapPieceResult{.equipCode = {1, 2, 3}, .num = 4}));
    const Node* popup = app.scene().find("exchangeResult");
    ASSERT_NE(popup, nullptr);
    int items = 0;
    int counts = 0;
    for (const Node* child : popup->children()) {
        if (child->name() != "resultItem") continue;
        ++items;
        if (const Node* count = child->find("count")) counts += count->shownText() == "x4" ? 1 : 0;
    }
    EXPECT_EQ(items, 3);
    EXPECT_EQ(counts, 3);
    // Measured shortly after opening, before the items have had time to settle. Equal scales at
    // this moment mean that no item starts later than the first.
    journey.play("wait 0.1");
    std::vector<double> scales;
    for (const Node* child : popup->children()) {
        if (child->name() == "resultItem") scales.push_back(child->scale().x);
    }
    EXPECT_THAT(scales, testing::Each(testing::DoubleEq(scales.front()))) << "the items spring in together";
    journey.play("wait 1 \n tap 100 100 \n until no node exchangeResult");
}

// Six items with their names stand inside their panel, which from three items on is a row taller than the dialog's
// background; fewer keep the background's own size.
TEST_F(ExchangeShop, AResultOfThreeOrMoreStandsInsideItsTallerPanel) {
    // Real equipment ids, so that the items have rows to take their pictures and names from. The
    // loop stops collecting at six but still runs over the rest of the table.
    std::vector<int> ids;
    for (const db::Equip& row : app.db().equip) {
        if (ids.size() < 6) ids.push_back(row.id);
    }
    shop().onRecv(Message(msg::SwapPieceResult{.equipCode = ids, .num = 1}));
    // Lets the spring-in finish, so that the boxes are measured at rest.
    journey.play("wait 1");
    const Node& popup = *app.scene().find("exchangeResult");
    const Rect panel = popup.find("panel")->boundsInScene();
    // 340 is the height that the panel of a two-item result keeps, as the end of this test checks,
    // so anything above it is the room for the second row.
    EXPECT_GT(panel.height, 340);
    for (const Node* item : popup.children()) {
        if (item->name() != "resultItem") continue;
        for (const Sprite* piece : allUnder<Sprite>(*item)) {
            const Rect drawn = piece->boundsInScene();
            EXPECT_GE(drawn.y, panel.y);
            EXPECT_LE(drawn.top(), panel.top());
        }
    }
    journey.play("tap 100 100 \n until no node exchangeResult");
    ids.resize(2);
    shop().onRecv(Message(msg::SwapPieceResult{.equipCode = ids, .num = 1}));
    journey.play("wait 1");
    EXPECT_EQ(app.scene().find("exchangeResult")->find("panel")->size(), (Size{620, 340}));
}

// The card's words stay inside the rim of its picture, and the month card's total is what the server pays it for.
TEST_F(ShopScreens, TheCardLinesStayInsideTheirPanelsAndAddUp) {
    constexpr double kRim = 12;
    journey.play("open ChargeMoneyScene \n until node monthCard/price \n wait 1");
    const db::DiamondCard& month = app.db().diamondCard.at(0);
    ASSERT_EQ(month.type, db::CardType::month);
    // The number of days comes from the server's terms and not from the card's own row. The total
    // on the card must be value * days from the same source, or it would promise something other
    // than what is paid out.
    const int days = app.db().serverTerms->cardDays.at(static_cast<int>(month.type));
    journey.play(fmt::format("expect text 连续{}天可获得 \n expect text {}回报！", days, month.value * days));
    for (const char* name : {"monthCard", "weekCard"}) {
        const Node* card = app.scene().find(name);
        ASSERT_NE(card, nullptr) << name;
        const Rect panel = card->boundsInScene();
        for (const Node* child : card->children()) {
            // Several children may share this name, so the loop goes over all of them where find
            // would give a single node.
            if (child->name() != "cardLine") continue;
            const Rect line = child->boundsInScene();
            EXPECT_LE(line.right(), panel.right() - kRim) << name;
        }
    }
}

TEST_F(ShopScreens, TheVipPanelPagesThroughNeighbouringLevelsWithOneArrowHiddenAtEachEnd) {
    journey.play("open GeniusScene \n until scene GeniusScene \n tap vip \n until node vipPanel");
    // It lies on the screen at depth 60, 50 below the middle, without popping in.
    const Node& panel = *app.scene().find("vipPanel");
    // The depth belongs to the panel's parent, while the position and scale checked next are the
    // panel's own.
    EXPECT_EQ(panel.parent()->z(), 60);
    EXPECT_EQ(panel.position(), (screen::center - Vec2{0, 50}));
    EXPECT_EQ(panel.scale().x, 1.0);
    // The level heads the panel in the VIP digits alone, with its caption below.
    const std::vector<std::string> pictures = picturesOf(*app.scene().find("vipPanel"));
    EXPECT_THAT(pictures, testing::Not(testing::Contains("data/common/vip1/vip.png")));
    EXPECT_THAT(pictures, testing::Contains("data/common/vip3/0.png"));
    EXPECT_EQ(textOf("vipLevel"), "VIP0");
    EXPECT_EQ(textOf("vipProgress"), "0/100");
    EXPECT_EQ(textOf("vipShort"), "100");
    EXPECT_FALSE(shown("vipLeft"));
    ASSERT_TRUE(shown("vipRight"));
    // Levels count from 0, so the highest one is the size of the table less one.
    const int top = static_cast<int>(app.db().vip.size()) - 1;
    // Taps top - 1 times, one fewer than the steps from level 0 to the top, because a page spans
    // two neighbouring levels. With levels 0 to 3 the pages are 0-1, 1-2 and 2-3, which is two
    // taps.
    for (int level = 1; level < top; ++level) journey.play("tap vipRight");
    EXPECT_FALSE(shown("vipRight"));
    EXPECT_TRUE(shown("vipLeft"));
    EXPECT_NE(app.scene().find(fmt::format("vip{}Privileges", top).c_str()), nullptr);
    for (int level = 1; level < top; ++level) journey.play("tap vipLeft");
    EXPECT_FALSE(shown("vipLeft"));
    EXPECT_TRUE(shown("vipRight"));
    EXPECT_NE(app.scene().find("vip0Privileges"), nullptr);
}

// The button follows the state the server told; without one the gift shows its rewards alone.
TEST_F(ShopScreens, TheFirstGiftsButtonFollowsTheToldState) {
    // Each case pairs the state in the record with the one button expected; nullptr means that
    // neither may be there.
    const std::pair<std::optional<int>, const char*> cases[] = {
        {0, "pay"}, {1, "receive"}, {2, nullptr}, {std::nullopt, nullptr}};
    for (const auto& [state, button] : cases) {
        // Written before the scene is opened, and the scene is left again after each case, so
        // every case builds its button from its own state.
        app.editUser().rechargeState = state;
        journey.play("open FirstRechargeScene \n until scene FirstRechargeScene \n wait 0.5");
        EXPECT_NE(app.scene().find("gift"), nullptr);
        for (const char* name : {"pay", "receive"}) {
            // True on the right only for the expected button's own name. A null button ends the &&
            // early, before a string_view would be made from it.
            EXPECT_EQ(app.scene().find(name) != nullptr, button && std::string_view(button) == name)
                << name << " with state " << state.value_or(-1);
        }
        journey.play("tap back \n until scene MainScene \n wait 0.5");
    }
}

// The celebration goes at its first frame event, a moment before its last frame.
TEST_F(ShopScreens, TheFirstGiftsCelebrationGoesAtItsFirstEvent) {
    auto& popup = app.scene().add<FirstGiftPopup>(app, std::vector<PlacedReward>{{Reward::gold(100), 1}});
    const auto& celebration = dynamic_cast<const ArmatureNode&>(*popup.find("celebration"));
    const double length = celebration.getTatalTimeFirst();
    // Brackets the removal in time: with a length of 2 the art must still be there at 1.8 and be
    // gone at 1.99. Since the animation would end at 2, the removal has to come from its event and
    // not from its completion.
    journey.play(fmt::format("wait {}", length - 0.2));
    ASSERT_NE(popup.find("celebration"), nullptr);
    journey.play("wait 0.19");
    EXPECT_EQ(popup.find("celebration"), nullptr) << "before it completes";
}

// Half of six or more on a first line, the odd one on the second; five or fewer on one line; 150 apart, centred.
TEST(FirstGiftSlots, EachPlaceStandsInTheSlotOfItsLine) {
    struct Case {
        int count;
        int place;
        // Left empty where the pair of count and place has no slot.
        std::optional<double> x;
        int line;  // 1 above, 2 below, 0 alone
    };
    // Seven gifts split into three above and four below. Place 3 is the last of three, so x is 1 *
    // 150 = 150; place 4 is the first of four, so x is -1.5 * 150 = -225. The closing cases have
    // no slot: place 0, a place beyond the count, and a count of twelve.
    const Case cases[] = {
        {1, 1, 0, 0},     {2, 1, -75, 0},  {2, 2, 75, 0},  {5, 1, -300, 0}, {5, 5, 300, 0},
        {7, 3, 150, 1},   {7, 4, -225, 2}, {7, 7, 225, 2}, {9, 4, 225, 1},  {9, 5, -300, 2},
        {10, 10, 300, 2}, {6, 0, {}, 0},   {4, 5, {}, 0},  {12, 1, {}, 0},
    };
    for (const Case& c : cases) {
        const std::optional<Vec2> slot = firstGiftSlot(c.count, c.place);
        ASSERT_EQ(slot.has_value(), c.x.has_value()) << c.count << " " << c.place;
        if (!slot) continue;
        EXPECT_EQ(slot->x, *c.x) << c.count << " " << c.place;
        const std::optional<Vec2> first = firstGiftSlot(c.count, 1);
        const std::optional<Vec2> last = firstGiftSlot(c.count, c.count);
        if (c.line == 1) {
            EXPECT_GT(slot->y, last->y);
        } else if (c.line == 2) {
            EXPECT_LT(slot->y, first->y);
        } else {
            EXPECT_EQ(slot->y, last->y);
        }
    }
}

TEST(VipStanding, TheBarMeasuresAgainstTheNextLevelOrTheTopOnesOwn) {
    const std::vector<db::Vip> levels{
        {.vipLv = 0, .recharge = 0}, {.vipLv = 1, .recharge = 100}, {.vipLv = 2, .recharge = 300}};
    // At level 0 the bar measures against level 1, so the threshold is that level's 100.
    const VipStanding start = vipStanding(levels, 0, 0);
    EXPECT_EQ(start.threshold, 100);
    EXPECT_FALSE(start.atTop());
    EXPECT_EQ(expBarWidth(start.recharged, start.threshold, 207), 0) << "nothing recharged draws no bar";
    // One hundredth of 207 would be about 2, so the bar is raised to a least width of 15. That
    // floor does not apply to zero, and 900 of 300 is limited to the full 207.
    EXPECT_EQ(expBarWidth(1, 100, 207), 15) << "a little still shows";
    EXPECT_EQ(expBarWidth(900, 300, 207), 207);

    // There is no level above 2, so the target stays 2 and the threshold is its own 300, although
    // 450 has been recharged.
    const VipStanding top = vipStanding(levels, 2, 450);
    EXPECT_TRUE(top.atTop());
    EXPECT_EQ(top.target, 2);
    EXPECT_EQ(top.threshold, 300);
}

}  // namespace
}  // namespace ms
