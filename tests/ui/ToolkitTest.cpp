/*
 * Exercises the shared widgets and helpers in a running engine: dialogs, panels, buttons, tabs,
 * lists, countdowns, marked-up text, backdrops, sounds and the XML reader. Tests act as a player
 * would, with taps, drags and keys, and then look at the node tree or at what a listener
 * collected. Animations and timers need `advance` or `step` before their result shows, so the
 * place of those calls between the expectations matters. The backdrop and the city are held by
 * `Helper` beyond a single scene, so they have to be cleared between tests.
 */
#include "app/common/Button.h"
#include "app/common/Countdown.h"
#include "app/common/Dialog.h"
#include "app/common/Digits.h"
#include "app/common/DragList.h"
#include "app/common/Helper.h"
#include "app/common/ItemBuilder.h"
#include "app/common/MyButton.h"
#include "app/common/Tab.h"
#include "app/common/UiHelpers.h"
#include "extension/AudioEngine.h"
#include "extension/Ui.h"
#include "extension/Xml.h"
#include "support/EngineTest.h"

namespace ms {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Toolkit : public EngineTest {
protected:
    // The error check runs after each test of this fixture, so an error that the engine recorded
    // fails a test whose own expectations passed. The backdrop is cleared by hand because it
    // outlives the scene.
    ~Toolkit() override {
        engine_.clearScene();
        Helper::clearBg();
        EXPECT_THAT(engine_.errors(), testing::IsEmpty());
    }

    template <class T>
    T& present(std::unique_ptr<T> panel) {
        // The reference is taken before the panel is moved into its layer, and it holds only as
        // long as the layer keeps the panel.
        T& shown = *panel;
        scene_.add<ModalLayer>().present(std::move(panel));
        // Lets the opening animation finish, so that taps and measurements find the panel at its
        // full size.
        engine_.advance(0.3);
        return shown;
    }
};

// Only a layer that popped its content in shrinks it away; one a screen put up itself goes at once.
TEST_F(Toolkit, ALayerShrinksAwayWhatItPoppedInOrWasToldTo) {
    struct Case {
        ModalOptions options;
        bool shrinks;
    };
    // The third case does not pop in but asks to shrink, so the two options are shown to work
    // apart.
    for (const auto& [options, shrinks] :
         {Case{{.pop = true}, true}, Case{{.pop = false}, false}, Case{{.pop = false, .shrink = true}, true}}) {
        SCOPED_TRACE(shrinks);
        auto& layer = scene_.add<ModalLayer>(options);
        layer.present(std::make_unique<Dialog>(DialogOptions{.text = "说明"}));
        engine_.advance(0.3);
        layer.dismiss();
        // A moment after the dismissal a shrinking layer is still in the scene, while the other
        // kind has gone. By 0.3 seconds more, both have.
        engine_.advance(0.02);
        EXPECT_EQ(scene_.childCount(), shrinks ? 1U : 0U);
        engine_.advance(0.3);
        EXPECT_EQ(scene_.childCount(), 0U);
    }
}

TEST_F(Toolkit, ADialogAnswersOnceWithItsButtonsTag) {
    // The close button answers with -1, apart from the tags 1 and 2 of the two listed buttons.
    for (const auto& [button, tag] : {std::pair{"ok", 1}, {"cancel", 2}, {"close", -1}}) {
        std::vector<int> answers;
        Dialog& dialog = present(std::make_unique<Dialog>(DialogOptions{
            .text = "出征？", .buttons = DialogButton::okCancel(), .listener = [&](int t) { answers.push_back(t); }}));
        tap(*dialog.find(button));
        // The dialog is already closing here, so this tap and the direct `callback()` must not add
        // a second answer.
        tap(*dialog.find("ok"));
        dialog.callback();
        engine_.advance(0.2);
        EXPECT_THAT(answers, ElementsAre(tag));
        EXPECT_EQ(scene_.childCount(), 0U);
    }
}

TEST_F(Toolkit, ADialogKeepsItsTextOnTheLinesItWasGiven) {
    std::string line;
    for (int i = 0; i < 20; ++i) line += "出";
    // The height of a single character is the measure of one line: if the twenty wrapped, their
    // content would be taller.
    const double oneLine = present(std::make_unique<Dialog>(DialogOptions{.text = "出"})).content().height();
    Dialog& dialog = present(std::make_unique<Dialog>(DialogOptions{.text = line}));
    EXPECT_EQ(dialog.content().height(), oneLine);
    // Fewer than 90 units are left beside the text, so it really does run across nearly the whole
    // dialog.
    EXPECT_GT(dialog.content().width(), dialog.width() - 90);
}

// A text entry is the standard button with its caption at 40, however long the caption is.
TEST_F(Toolkit, ADialogsTextButtonsKeepTheirCaptionsAtTheirSize) {
    Dialog& dialog =
        present(std::make_unique<Dialog>(DialogOptions{.text = "出征？", .buttons = {{.text = "前往充值中心看看吧"}}}));
    const Label& caption = dialog.button(Dialog::kOk).caption();
    EXPECT_EQ(caption.text(), "前往充值中心看看吧");
    EXPECT_EQ(caption.style().size, 40);
    // Checked as well as the size, since a caption squeezed to fit could keep its style at 40 and
    // be drawn smaller by its scale.
    EXPECT_EQ(caption.scale(), (Vec2{1, 1}));
}

TEST_F(Toolkit, ABareDialogTakesTheSizeItIsGivenAndHasNoCloseOfItsOwn) {
    int answers = 0;
    Dialog& dialog = present(std::make_unique<Dialog>(DialogOptions{.text = "说明",
                                                                    .buttons = {},
                                                                    .listener = [&](int) { ++answers; },
                                                                    .background = false,
                                                                    .closeButton = false,
                                                                    .dimensions = Size{552, 252}}));
    EXPECT_EQ(dialog.size(), (Size{552, 252}));
    // Half of 552 by 252, so the text sits in the middle of the given size.
    EXPECT_EQ(dialog.content().position(), (Vec2{276, 126}));
    EXPECT_EQ(dialog.find("close"), nullptr);
    // With neither a button nor a close of its own, the call gives no answer and leaves the dialog
    // open.
    dialog.callback();
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(dialog.closing());
}

TEST_F(Toolkit, ARowSetsItsChildrenEndToEndAndStandsAsTallAsTheTallestUnscaled) {
    Row& row = scene_.add<Row>();
    row.append<Node>().sized(100, 60).scaled(0.5);
    Node& text = row.append<Node>().sized(40, 20);
    row.layOut();
    // The first child is 100 wide at half scale and takes 50, so the row is 50 + 40 = 90 wide. Its
    // height of 60 counts as it is, before scaling. The text then starts at x = 50 and stands at
    // half the height, 30.
    EXPECT_EQ(row.size(), (Size{90, 60}));
    EXPECT_DOUBLE_EQ(text.x(), 50);
    EXPECT_DOUBLE_EQ(text.y(), 30);
}

TEST_F(Toolkit, OnlyATapThatNoControlTakesClosesAnOutClosePanel) {
    Panel& panel = present(std::make_unique<Panel>());
    panel.outClose = true;
    // The button takes this tap, so the panel does not see it as one outside.
    tap(panel.add<Button>(ButtonStyle::primary, "留下"));
    EXPECT_FALSE(panel.closing());
    tap({5, 5});
    EXPECT_TRUE(panel.closing());
}

/// A panel dressed as a screen gives it.
class FramedPanel : public NodeOf<FramedPanel, Panel> {
public:
    FramedPanel(Size size, const FrameLook& look) { addFrame(size, look); }
};

std::string pictureOf(const Node& node) {
    // The cast is not checked at run time, so the node passed in has to be a sprite.
    return static_cast<const Sprite&>(node).picture()->path;
}

TEST_F(Toolkit, APanelWearsTheFrameItsScreenGives) {
    constexpr Size kSize{400, 300};
    // No close button and a board that lets taps through: a tap on the board closes it.
    FramedPanel& bare = present(std::make_unique<FramedPanel>(
        kSize, FrameLook{.title = "获得", .titleSize = 28, .closeButton = false, .swallow = false}));
    bare.outClose = true;
    EXPECT_EQ(bare.find("close"), nullptr);
    // The board is the first child and the title plaque the second, an order that these checks
    // rely on.
    const auto* title = dynamic_cast<const TitlePlaque*>(bare.children().at(1));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(static_cast<const Label&>(*title->children().front()).style().size, 28);
    tap(screen::center);
    EXPECT_TRUE(bare.closing());
    // Lets the first panel finish closing, so that the next tap on the centre meets only the
    // second one.
    engine_.advance(0.2);

    // A board of its own and a close picture of its own; the board keeps taps from the dim.
    FramedPanel& own = present(std::make_unique<FramedPanel>(
        kSize, FrameLook{.picture = "data/common/generalbg3.png", .closePicture = "data/common/close1.png"}));
    own.outClose = true;
    EXPECT_EQ(pictureOf(*own.children().front()), "data/common/generalbg3.png");
    // Without a title only the board and the close button are left.
    EXPECT_EQ(own.children().size(), 2U);
    tap(screen::center);
    EXPECT_FALSE(own.closing());
    Node& close = *own.find("close");
    EXPECT_EQ(pictureOf(*close.children().front()), "data/common/close1.png");
    tap(close);
    EXPECT_TRUE(own.closing());
}

TEST_F(Toolkit, ATabReportsChangesAndKeepsItsChoice) {
    std::vector<std::pair<int, int>> changes;
    // The listener gets the new choice and the one before it, counted from 1, with 0 for no
    // choice.
    Tab& tab = scene_.add<Tab>([&](int selected, int last) { changes.emplace_back(selected, last); });
    tab.addCaption("甲");
    tab.addCaption("乙");
    tab.selectItem(1);
    tap(tab.getItem(2));
    // A second tap on the chosen item is not reported and does not clear it, so `changes` has no
    // entry for it.
    tap(tab.getItem(2));
    EXPECT_TRUE(tab.getItem(2).selected());
    // There is no ninth item, so the choice is dropped, which is reported as 0 after 2.
    tab.selectItem(9);
    EXPECT_THAT(changes, ElementsAre(Pair(1, 0), Pair(2, 1), Pair(0, 2)));
}

TEST_F(Toolkit, MyButtonFiresOnlyWhenReleasedOnItsPressedLook) {
    auto& button = scene_.add<ui::MyButton>(ui::MyButtonOptions{{"data/common/bn1.png"}, {"data/common/bn2.png"}});
    int clicks = 0;
    int below = 0;
    scene_.listen({.ended = [&](const Touch&) { ++below; }});
    // No click handler is set yet, so this tap cannot count as a click.
    tap(button.at(300, 300));
    button.onButtonClicked([&] { ++clicks; });
    // Pressed on the button but let go 600 units to its right, so it does not click. Of the three
    // gestures only the last one does, and just one of them reaches the scene's own listener.
    drag({300, 300}, {900, 300});
    tap(button);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Toolkit, MyButtonTintsItsCaptionWhetherTextOrNode) {
    // A label's colour is in its style and another node's is its own, so the lookup depends on
    // what the caption is.
    const auto colorOf = [](Node& caption) {
        auto* label = dynamic_cast<Label*>(&caption);
        return label ? label->style().color : caption.color();
    };
    auto priceTag = std::make_unique<Sprite>("data/common/bn1.png");
    priceTag->setPosition({5, 58});
    // Kept before the sprite is moved into the options, to show that the button uses that very
    // node and leaves its position alone.
    const Node* given = priceTag.get();
    const Color pressed{250, 200, 0};
    auto& button = scene_.add<ui::MyButton>(ui::MyButtonOptions{.normal = {"data/common/bn1.png"},
                                                                .pressed = {"data/common/bn2.png"},
                                                                .text = std::move(priceTag),
                                                                .pressedColor = pressed});
    auto& titled = scene_.add<ui::MyButton>(ui::MyButtonOptions{.normal = {"data/common/bn1.png"},
                                                                .pressed = {"data/common/bn2.png"},
                                                                .text = std::string("出征"),
                                                                .pressedColor = pressed});
    ASSERT_EQ(&button.text(), given);
    EXPECT_EQ(given->position(), (Vec2{5, 58}));
    const auto* label = dynamic_cast<const Label*>(&titled.text());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "出征");
    EXPECT_EQ(label->style().size, 20);
    for (ui::MyButton* each : {&button, &titled}) {
        EXPECT_EQ(colorOf(each->text()), Color::white());
        each->setActive(true);
        EXPECT_EQ(colorOf(each->text()), pressed);
        // The button is still active here, so grey is shown to win over the pressed colour.
        each->setEnabled(false);
        EXPECT_EQ(colorOf(each->text()), (Color{128, 128, 128}));
    }
}

TEST_F(Toolkit, APushButtonWithoutAPressedPictureLooksTheSamePressed) {
    auto& button = scene_.add<ui::PushButton>(ui::ButtonImages{.normal = "data/common/bn1.png"}, "确定");
    button.at(300, 300);
    // Takes the picture, its place and the caption's place together, so a single comparison
    // catches a change in any of them.
    const auto look = [&] {
        const auto& face = static_cast<const Sprite&>(*button.children().front());
        return std::tuple(face.picture()->path, face.position(), button.caption().position());
    };
    const auto released = look();
    EXPECT_EQ(std::get<2>(released), button.center());
    // There is no matching end until the last line, which keeps the button pressed while its look
    // is compared.
    engine_.touch(TouchPhase::began, {300, 300});
    ASSERT_TRUE(button.pressed());
    EXPECT_EQ(look(), released);
    engine_.touch(TouchPhase::ended, {300, 300});
}

TEST_F(Toolkit, TheKeyboardHelperHearsAKeyWhenItIsLetGo) {
    std::vector<Key> heard;
    ui::addEventListenerKeyboard(scene_.add(), [&](Key key) { heard.push_back(key); });
    engine_.pressKey(Key::back);
    // The press alone is silent, and the back key is heard only once it is released.
    EXPECT_THAT(heard, testing::IsEmpty());
    engine_.releaseKey(Key::back);
    engine_.pressKey(Key::enter);
    engine_.releaseKey(Key::enter);
    EXPECT_THAT(heard, ElementsAre(Key::back, Key::enter));
}

TEST_F(Toolkit, AButtonStateWithoutAPictureShowsTheNormalOne) {
    const auto faceOf = [](ui::PushButton& button) {
        const auto& face = static_cast<const Sprite&>(*button.children().front());
        return std::pair(face.picture()->path, face.color());
    };
    const std::string normal = "data/common/bn1.png";
    const std::string other = "data/common/bn2.png";
    // The first round names only the normal picture and expects it in both other states. The
    // second names all three and expects each in its turn.
    for (const bool withPictures : {false, true}) {
        auto& button = scene_.add<ui::PushButton>(ui::ButtonImages{normal, withPictures ? other : std::string{},
                                                                   withPictures ? "data/kit/button_disabled.png" : ""});
        button.at(300, 300);
        engine_.touch(TouchPhase::began, {300, 300});
        EXPECT_EQ(faceOf(button), std::pair(withPictures ? other : normal, Color::white()));
        engine_.touch(TouchPhase::ended, {300, 300});
        button.setEnabled(false);
        EXPECT_EQ(faceOf(button).first, withPictures ? "data/kit/button_disabled.png" : normal);
        // White means untinted: a disabled button that falls back to the normal picture is not
        // greyed.
        EXPECT_EQ(faceOf(button).second, Color::white());
        // The next round puts its button in the same place, so this one has to go first.
        button.remove();
    }
}

TEST_F(Toolkit, ARunsOpacityFadesItsOwnColour) {
    // The run's opacity of 51 out of 255 is a fifth, so its colour's alpha of 200 becomes 40. The
    // second run sets neither and stays at 255.
    const TextLayout layout = TextLayout::of({{"A", Color{10, 20, 30, 200}, {}, 51}, {"B"}}, {});
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[0].color, (Color{10, 20, 30, 40}));
    EXPECT_EQ(layout.glyphs[1].color.a, 255);
}

TEST_F(Toolkit, AMaskTakesEveryTouchAndReportsEachEnd) {
    int below = 0;
    int ends = 0;
    scene_.listen({.ended = [&](const Touch&) { ++below; }});
    ColorLayer& mask = scene_.adopt(ui::newMask(Color::black(178), [&](ColorLayer&) { ++ends; }));
    // The two taps are at opposite corners, so the mask is shown to cover the whole screen. The
    // scene's own listener hears neither.
    tap({1, 1});
    tap({1279, 719});
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(below, 0);
    mask.remove();
}

TEST_F(Toolkit, CountdownsEndOnTime) {
    int calls = 0;
    scene_.add<TimeCount>(5, [&] { ++calls; });
    // Stops a tenth of a second short, so that a count which ends early would be caught.
    engine_.advance(4.9);
    EXPECT_EQ(calls, 0);
    engine_.advance(0.1);
    EXPECT_EQ(calls, 1);

    // 3661 seconds are 3600 + 60 + 1, one of each unit.
    Countdown& countdown = scene_.add<Countdown>().start(3661);
    EXPECT_EQ(countdown.text(), "01:01:01");
    // The clock jumps far past the end with a single frame after it, and the text stops at zero
    // instead of going below.
    clock_.advance(9999);
    engine_.step();
    EXPECT_EQ(countdown.text(), "00:00:00");
}

TEST_F(Toolkit, ARefilledListKeepsItsPlace) {
    DragList& list = scene_.add<DragList>(Size{200, 100}, Size{100, 50}, Axis::vertical, 2);
    for (int i = 0; i < 20; ++i) list.append();
    list.scrollTo(150);
    list.clear();
    for (int i = 0; i < 20; ++i) list.append().named(std::to_string(i));
    // Two cells of 100 fit across, so item 7 is in the second column of the fourth row. Scrolled
    // by 150, three rows of 50 are out of view and that row is on top. The centre of its cell is
    // then x = 150 and y = 75.
    EXPECT_EQ(list.find("7")->node2scene({}), (Vec2{150, 75}));
}

TEST_F(Toolkit, LongTextsBreakBetweenCharacters) {
    // With a limit of 2 the text comes back whole.
    EXPECT_EQ(ui::autostring("一二三四五六七八九十一二", 2), "一二三四五六七八九十一二");
    // The letter counts as one character like the others, so 13 characters break into lines of 5,
    // 5 and 3.
    EXPECT_EQ(ui::autostring("a一二三四五六七八九十一二", 5), "a一二三四\n五六七八九\n十一二");
}

TEST_F(Toolkit, MarkUpSplitsOnlyWhenBalanced) {
    // Writes the runs in the marked colour in brackets, so that the split can be read from one
    // string.
    const auto runs = [](std::string_view text) {
        RichText rich;
        ui::splitStr(rich, text, 24, Color::white(), Color::black());
        std::string shown;
        for (const TextRun& run : rich.runs()) shown += run.color == Color::black() ? "[" + run.text + "]" : run.text;
        return shown;
    };
    EXPECT_EQ(runs("A<font>B</font>C<font>D</font>"), "A[B]C[D]");
    EXPECT_EQ(runs("A<font>B"), "A<font>B");
    // One tag of each kind is not enough. They are in the wrong order, so the text stays as it was
    // written.
    EXPECT_EQ(runs("</font>A<font>"), "</font>A<font>");
}

TEST_F(Toolkit, PathsBecomeNodesOfTheirKind) {
    EXPECT_TRUE(dynamic_cast<ArmatureNode&>(*Helper::createRes("data/common/Loading")).playing());
    EXPECT_FALSE(dynamic_cast<ArmatureNode&>(*Helper::createRes("data/common/Loading.xml", {true})).playing());
    // A factory that returns nothing gives nothing, while an empty path still gives a node.
    EXPECT_FALSE(Helper::createRes("a.mp3", {.factory = [] { return nullptr; }}));
    EXPECT_TRUE(Helper::createRes(""));

    // A child of an unknown type is left out, and the rest of the tree is built all the same.
    const auto tree = ui::newItem({.type = "Node", .children = {{"Label", "甲", "title"}, {"Unknown", "", "lost"}}});
    EXPECT_EQ(tree->find("title")->shownText(), "甲");
    EXPECT_FALSE(tree->find("lost"));
    // Three digits of 30 by 40 side by side make 90 by 40.
    EXPECT_EQ(NumberLabel(120, "data/kit/digits/gold/%d.png", Size{30, 40}).size(), (Size{90, 40}));
}

TEST_F(Toolkit, TheBackdropOutlivesScenesUntilCleared) {
    const Handle<Node> backdrop = Helper::createBlearBg(scene_);
    engine_.runScene();
    // The backdrop is in no running scene during this frame and has to survive it. A handle turns
    // false once its node is destroyed, which is how the end of the test sees it go.
    engine_.step();
    EXPECT_EQ(&Helper::createBlearBg(engine_.runScene()), backdrop.get());
    engine_.runScene();
    Helper::clearBg();
    EXPECT_FALSE(backdrop);
}

TEST_F(Toolkit, ALeavingSceneShowsTheBackdropOnlyWhileNoOtherSceneHasTakenIt) {
    const Handle<Node> backdrop = Helper::createBlearBg(scene_);
    // Raw: a leaving scene is dead, but it is drawn until its transition ends.
    const Node* firstHolder = backdrop->parent();
    auto plain = std::make_unique<Scene>();
    engine_.replaceScene(std::move(plain), Transition::named("TransitionFadeTR", 1));
    EXPECT_EQ(firstHolder->childCount(), 1u) << "a picture of the backdrop goes on showing in the fade";
    EXPECT_NE(firstHolder->children().front(), backdrop.get());
    // Longer than the transition of one second, after which the first scene may be gone and
    // `firstHolder` must not be used.
    engine_.advance(1.1);

    auto next = std::make_unique<Scene>();
    const Node* secondHolder = Helper::createBlearBg(*engine_.scene()).parent();
    // The next scene takes the backdrop before the change starts, so the old holder is empty and
    // no picture is left in its stead.
    EXPECT_EQ(&Helper::createBlearBg(*next), backdrop.get());
    engine_.replaceScene(std::move(next), Transition::named("TransitionFadeTR", 1));
    EXPECT_EQ(secondHolder->childCount(), 0u) << "taken by the next scene, so gone from this one";
}

TEST_F(Toolkit, TheCityIsBuiltOnceAndTheBackdropTakesItsTurn) {
    const Handle<Node> city = Helper::createBg(scene_);
    EXPECT_TRUE(scene_.find("shade"));
    EXPECT_TRUE(city->find("goldHole"));
    Scene& hub = engine_.runScene();
    // The same city moves to the new scene, and with `true` it comes without the shade.
    EXPECT_EQ(&Helper::createBg(hub, true), city.get());
    EXPECT_FALSE(hub.find("shade"));
    Helper::createBlearBg(hub);
    EXPECT_FALSE(city->parent()) << "one background at a time";
    EXPECT_TRUE(city) << "kept for the next hub";
    Helper::clearBg();
    EXPECT_FALSE(city);
    // After the clearing a new city is built, complete with its parts.
    EXPECT_TRUE(Helper::createBg(hub, true).find("goldHole"));
}

TEST_F(Toolkit, AButtonPlaysOnlyTheSoundItsHandlerPlays) {
    const auto played = [this] { return engine_.audio().effectsAskedFor(); };
    int taps = 0;
    auto& silent = scene_.add<Button>("data/common/bn1.png").at(300, 300);
    silent.onTap([&] { ++taps; });
    // The count runs on through the test, so each check compares it with its value before the tap.
    const long before = played();
    tap(silent);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(played(), before) << "no click of its own";

    const std::string back = "music/sound/back.wav";
    auto& loud = scene_.add<Button>("data/common/bn1.png").at(900, 300);
    loud.onTap([&] { AudioEngine::playEffect(back); });
    tap(loud);
    EXPECT_EQ(played(), before + 1);
    EXPECT_EQ(engine_.audio().timesPlayed(back), 1);
}

TEST_F(Toolkit, DisposeUnloadsTheEffectsThatWerePlayed) {
    const std::string click = "music/sound/click.wav";
    AudioEngine::playEffect(click);
    EXPECT_EQ(engine_.audio().timesPlayed(click), 1);
    AudioEngine::dispose();
    // Unloading also forgets how often the effect was played.
    EXPECT_EQ(engine_.audio().timesPlayed(click), 0);
    EXPECT_TRUE(AudioEngine::effects().empty());
}

TEST_F(Toolkit, XmlKeepsRawTextAndWhatCameBeforeAFault) {
    // The last tag is broken on purpose. What came before it is kept: the text loses its leading
    // space but not its entity, and the comment leaves no item.
    write("a.xml", R"(<root> a&amp;b<item x="1" /><!-- note --><item x="2"/><item <)");
    const xml file(engine_.files(), "a.xml");
    const xml::Item& root = *file.findRoot("root");
    EXPECT_EQ(root.children.front().text, "a&amp;b");
    // `findChild` without a name passes over the text to the first item, so the next one from
    // there has x = 2.
    EXPECT_EQ(xml::findNext(*xml::findChild(root), "item")->attributes.at("x"), "2");
    EXPECT_EQ(xml(engine_.files(), "absent.xml").errorMsg(), "file not found");
}

TEST_F(Toolkit, XmlEndTagsCloseWhateverIsOpenAndADeclarationEndsTheReading) {
    write("mismatched.xml", "<a><b>one</a>\n  two<c k = \"v w\" /></b>tail");
    const xml mismatched(engine_.files(), "mismatched.xml");
    const xml::Item& a = *mismatched.findRoot("a");
    // "</a>" closed "b", so "a" goes on until "</b>".
    ASSERT_EQ(a.children.size(), 3U);
    const xml::Item& b = a.children.front();
    EXPECT_EQ(b.children.front().text, "one");
    // The line break and the spaces around the text are trimmed.
    EXPECT_EQ(std::next(a.children.begin())->text, "two");
    const xml::Item& c = *xml::findNext(b, "c");
    // The third child has index 3, so the index counts from 1 and includes the text between the
    // elements.
    EXPECT_EQ(c.index, 3);
    EXPECT_EQ(c.attributes.at("k"), "v w");
    EXPECT_TRUE(c.children.empty());
    // By now "</b>" has closed "a", so this text belongs to the document itself.
    EXPECT_EQ(mismatched.dict().children.back().text, "tail");

    write("declared.xml", R"(<?xml version="1.0"?><root><item/></root>)");
    EXPECT_TRUE(xml(engine_.files(), "declared.xml").dict().children.empty());
    // The input ends inside a tag: the unfinished item is dropped and the root before it is kept.
    write("cut.xml", "<root><item");
    EXPECT_TRUE(xml(engine_.files(), "cut.xml").findRoot("root")->children.empty());

    std::string deep;
    // Nothing closes these 100000 levels. Reading or destroying them with one nested call a level
    // could use up the stack.
    for (int level = 0; level < 100000; ++level) deep += "<a>";
    write("deep.xml", deep);
    EXPECT_NE(xml(engine_.files(), "deep.xml").findRoot("a"), nullptr) << "read as far as it goes, and torn down";
}

}  // namespace
}  // namespace ms
