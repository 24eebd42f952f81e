/*
 * Exercises text layout and the interactive widgets through simulated taps, drags and keys,
 * passing time where a list or pager has to settle before its offset is read.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Fonts.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextBox.h"
#include "support/EngineTest.h"

namespace ms {
namespace {

using Widgets = EngineTest;

TEST_F(Widgets, TextWrapsWithoutSplittingWordsOrStrandingPunctuation) {
    const auto lineOf = [](const std::string& text, std::size_t character) {
        const TextLayout layout = TextLayout::of({{text}}, TextStyle{.size = 20}.wrapped(80));
        return std::lround((layout.glyphs.front().pen.y - layout.glyphs.at(character).pen.y) / 25) + 1;
    };
    EXPECT_EQ(lineOf("一二三四五", 3), 1);
    EXPECT_EQ(lineOf("一二三四五", 4), 2);
    // The comma may not start a line, so the fourth character moves down with it.
    EXPECT_EQ(lineOf("一二三四，五", 3), 2);
    EXPECT_EQ(lineOf("一二三1234", 3), 2);
    EXPECT_EQ(lineOf("一\n\n二", 3), 3);
}

TEST_F(Widgets, InvalidTextDrawsAMarkAndAnUnknownCharacterIsNoted) {
    // A broken byte is drawn but not recorded as missing; a valid code point without a glyph is
    // both.
    EXPECT_GT(Label("\xFF").width(), 0);
    EXPECT_EQ(engine_.assets().fonts().missing(), U"");
    EXPECT_GT(Label("\U0010FFF0").width(), 0);
    EXPECT_EQ(engine_.assets().fonts().missing(), U"\U0010FFF0");
}

TEST_F(Widgets, AListTakesOverADraggedPressAndBouncesBack) {
    ScrollView& list = scene_.add<ScrollView>(Size{200, 200}, Axis::vertical);
    list.setContentLength(500);
    int taps = 0;
    list.content().add<Control>(200, 500).at(100, 250).onTap([&] { ++taps; });
    tap({100, 100});
    drag({100, 20}, {100, 190});
    EXPECT_EQ(taps, 1);
    engine_.advance(3);
    // The end of the scroll range is content minus view, 500 - 200 = 300.
    EXPECT_EQ(list.offset(), 300);
    // This point is above the 200-high view, where the control must not take taps.
    tap({100, 250});
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, APagerTurnsOnePageAtATime) {
    Pager& pager = scene_.add<Pager>(Size{300, 200});
    for (int i = 0; i < 3; ++i) pager.addPage();
    // The third drag starts on the last page and has nowhere to go, so the offsets are 300, 600,
    // 600.
    for (const int page : {2, 3, 3}) {
        drag({290, 100}, {10, 100});
        engine_.advance(1);
        EXPECT_EQ(pager.page(), page);
        EXPECT_EQ(pager.offset(), (page - 1) * 300);
    }
}

TEST_F(Widgets, ASliderStopsAtItsEnds) {
    Slider& slider =
        scene_.add<Slider>("data/kit/bar_back.png", "data/kit/bar_gold.png", "data/kit/slider_knob.png", 200);
    tap(slider.at(200, 100));
    EXPECT_EQ(slider.percentage(), 50);
    drag({200, 100}, {900, 100});
    EXPECT_EQ(slider.percentage(), 100);
}

TEST_F(Widgets, ATextBoxCountsCharactersAndLeavesKeysToTheInputMethod) {
    TextBox& box = scene_.add<TextBox>(TextBoxOptions{.maxLength = 3, .password = true}).at(200, 100);
    tap(box);
    ASSERT_EQ(engine_.focus(), &box);
    box.type("关a");
    box.compose("yu");
    // While a composition is open, backspace belongs to the input method and the text keeps its
    // "a". The limit of 3 counts characters, not bytes, so just the first of the next two fits.
    engine_.pressKey(Key::backspace);
    box.type("羽长");
    EXPECT_EQ(box.text(), "关a羽");
    engine_.pressKey(Key::left);
    engine_.pressKey(Key::backspace);
    EXPECT_EQ(box.text(), "关羽");
    tap({900, 600});
    EXPECT_FALSE(box.focused());
}

}  // namespace
}  // namespace ms
