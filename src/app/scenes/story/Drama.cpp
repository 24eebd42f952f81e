/*
 * Picks the story rows for a stage and plays one row as an overlay. The constructor chooses
 * between two courses. A dialogue is driven by touches through setTalk() and hands control back to
 * the host in endDialogue(); instant lines are driven by timers through showIMDrama() and never
 * resume the host, as they do not stop it. Both offer the host a chance to show the next row, and
 * both end by removing the overlay. The row and the host are held by reference and must outlive
 * it.
 */
#include "app/scenes/story/Drama.h"

#include "app/common/Button.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "app/net/messages/PlayerState.h"
#include "app/user/User.h"
#include "engine/nodes/Shapes.h"

namespace ms {
namespace {

constexpr std::uint8_t kDim = 178;
constexpr double kPanelHeight = 192;
constexpr Vec2 kLeftPortrait{-70, -127};
constexpr double kRightPortraitX = screen::width + 120;
constexpr double kTextWidth = 700;
constexpr double kFade = 1;
constexpr double kMarkGap = 18;
constexpr Vec2 kSkipAt{screen::width - 90, kPanelHeight + 40};

// A stage without a record counts as having no star.
bool starred(const User& user, int stageId) {
    const auto record = user.task.find(stageId);
    return record != user.task.end() && record->second.starNum() > 0;
}

}  // namespace

// The result points into the database's own rows, so it must not outlive them.
std::vector<const db::Story*> judgeIsComplete(const User& user, const Database& database, int stageId) {
    std::vector<const db::Story*> rows;
    if (user.isDrama) return rows;
    const bool again = starred(user, stageId);
    for (const db::Story& row : database.storyData) {
        // A row that matches by trigger_Conditions is judged by repeatTalk alone;
        // trigger_Animation and its repeatAnimation count only when the first trigger is absent or
        // names another stage.
        if (row.trigger_Conditions && row.trigger_Conditions->stageId == stageId) {
            if (!again || row.repeatTalk) rows.push_back(&row);
        } else if (row.trigger_Animation && row.trigger_Animation->stageId == stageId) {
            if (!again || row.repeatAnimation) rows.push_back(&row);
        }
    }
    return rows;
}

void switchStoriesOff(MyApp& app) {
    app.record().skipStories();
    app.send(msg::SkipPlot{.dramaComper = 1});
}

Drama::Drama(const db::Story& row, StoryHost& host) : row_(row), host_(host) {
    setName("drama");
    setSize(screen::size);
    // A dialogue row without lines goes the other way, since setTalk(0) would fail on an empty
    // list.
    if (row_.type == db::StoryType::dialogue && !row_.talk.empty()) {
        startDialogue();
    } else {
        startInstantLines();
    }
}

void Drama::startDialogue() {
    // A black-screen row hides the battle fully; otherwise the layer has alpha 178 of 255 and the
    // battle shows through.
    add<ColorLayer>(Color::black(row_.blackScreen ? 255 : kDim)).atZ(-10);
    Node& panel = add<Board>(PanelStyle::night, screen::width, kPanelHeight).anchored(anchor::bottomLeft).atZ(1);
    panel_ = panel;
    name_ = panel.add<Label>("", style::caption.colored(style::gold)).named("speaker").anchored(anchor::left);
    mark_ = panel.add<Sprite>("data/stage/talkMark.png");
    text_ = panel.add<Label>("", style::body.sized(28).wrapped(kTextWidth)).named("line").anchored(anchor::topLeft);
    // Nothing offers the skip yet: the button waits, hidden and disabled, for a screen that does.
    auto& skipButton = add<Button>("data/stage/skipTalk.png").named("skip").at(kSkipAt).atZ(2);
    skipButton.setVisible(false);
    skipButton.setEnabled(false);
    skipButton.onTap([this] { skip(); });
    // The panel, labels and mark must exist by now, because setTalk() writes to them.
    setTalk(0);
    listen({.began =
                [this](const Touch&) {
                    // A touch on the last line ends the dialogue as soon as it comes down.
                    if (line_ + 1 >= row_.talk.size()) endDialogue();
                    // The overlay may already have been removed here, so nothing after
                    // endDialogue() may touch a member.
                    return true;
                },
            .ended =
                [this](const Touch&) {
                    // With three lines, two taps bring up the second and third on release, and the
                    // next press closes the dialogue. This check keeps a release on the last line
                    // from asking for a line past the end.
                    if (line_ + 1 >= row_.talk.size()) return;
                    playSound("newbie", "click");
                    setTalk(line_ + 1);
                },
            .swallow = true});
}

void Drama::setTalk(std::size_t line) {
    line_ = line;
    const db::StoryLine& talk = row_.talk.at(line);
    const bool last = line + 1 == row_.talk.size();
    // Lines in a row with the same portrait file leave the picture standing. Narration has no
    // picture, so it comes through here on each line.
    if (!portrait_ || talk.portrait != portraitFile_) {
        portrait_.remove();
        portraitFile_ = talk.portrait;
        side_.reset();
        if (!talk.portrait.empty()) {
            side_ = talk.side;
            const bool right = side_ == db::StorySide::right;
            // The row may override x and y separately; whichever is absent falls back to the
            // default for the side, and y has the same default for both.
            const Vec2 place{talk.x.value_or(right ? kRightPortraitX : kLeftPortrait.x),
                             talk.y.value_or(kLeftPortrait.y)};
            Sprite& picture = panel_->add<Sprite>("data/icon/" + talk.portrait).named("portrait").atZ(2);
            // A right portrait is mirrored about its place, so that it reaches back over the panel from there.
            picture.anchored(right ? anchor::bottomRight : anchor::bottomLeft).at(place);
            if (right) picture.flipped(true, false);
            portrait_ = picture;
        }
        if (!last && !arrow_)
            arrow_ = panel_->add<Sprite>("data/kit/arrow.png").named("more").rotated(90).at(screen::width - 60, 40);
        if (last) arrow_.remove();
    }
    // A line that keeps the portrait keeps its side.
    const double textX = !side_ ? screen::cx - kTextWidth / 2 : side_ == db::StorySide::right ? 120 : 420;
    name_->setText(talk.speaker.empty() ? "" : talk.speaker + ":");
    name_->setPosition({textX, kPanelHeight - 36});
    mark_->setPosition({textX - kMarkGap, kPanelHeight - 36});
    text_->setText(talk.text);
    text_->setPosition({textX, kPanelHeight - 64});
}

void Drama::endDialogue() {
    // Cleared before the next row is offered, as that row may be a dialogue that needs the flag
    // set again.
    host_.dramaStar = false;
    host_.resume();
    if (host_.hostName() == kBattle) host_.dramaShow();
    remove();
}

void Drama::skip() {
    // Ending the dialogue removes this node, so the host is taken out of the member first.
    StoryHost& host = host_;
    endDialogue();
    host.skipStories();
}

void Drama::startInstantLines() {
    Node& panel = add<Board>(PanelStyle::paper, 760, 110).named("plot").at(screen::cx, 90);
    panel_ = panel;
    text_ =
        panel.add<Label>("", style::onPaper.sized(26).wrapped(600)).named("line").anchored(anchor::left).at(130, 55);
    showIMDrama(0);
    // Offered while the first line is showing, not after the last, so further rows need not wait
    // for this run.
    host_.dramaShow();
}

// Shows one line and schedules the next after that line's own seconds. Past the last line, or at
// once if there are none, the panel fades for a second and the overlay is removed.
void Drama::showIMDrama(std::size_t line) {
    if (line >= row_.instantPlot.size()) {
        panel_->run(act::sequence(act::fadeOut(kFade), act::call([this] { remove(); })));
        return;
    }
    const db::PlotLine& plot = row_.instantPlot[line];
    portrait_.remove();
    portrait_ = panel_->add<Sprite>("data/icon/" + plot.portrait).named("portrait").at(60, 55);
    text_->setText(plot.text);
    after(plot.seconds, [this, line] { showIMDrama(line + 1); });
}

}  // namespace ms
