/*
 * Reads the tutorial, story, hint, music and video content and loads it into the database. Some
 * forms are laid out differently from the rows that keep them, so they are first read into small
 * local types or taken apart by hand. A missing name is written "nil" in story lines and becomes
 * an empty text here.
 */
#include <charconv>

#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "app/db/load/Loader.h"

namespace ms::db {

namespace {

/// Written as its centre and its size: [x, y, width] or [x, y, width, height].
struct TouchArea {
    Vec2 center;
    double width = 0;
    std::optional<double> height;
};

DB_TUPLE(TouchArea) {
    // Paths such as `center.x` work because the macro puts them after `row.` and the list is read
    // by position. In a record they would be sought as keys.
    DB_NEED(center.x, center.y, width);
    DB_MAY(height);
}

/// The guide's top-left corner, followed by two numbers that place nothing.
struct GuideCorner {
    Vec2 at;
    double unusedA = 0;
    double unusedB = 0;
};

DB_TUPLE(GuideCorner) {
    // The last two numbers must still be read, since `finish` refuses entries that nobody took.
    DB_NEED(at.x, at.y, unusedA, unusedB);
}

}  // namespace

/// From [stage id, wave], or from the text "stage id" or "stage id,wave" of a tutorial step.
void read(const Value& value, StageWave& moment) {
    if (!value.is(Value::Kind::text)) {
        Fields in(value, Value::Kind::list);
        in.need("stageId", moment.stageId);
        in.may("wave", moment.wave);
        // `finish` returns nothing; this only ends the list form, so that the text form below is
        // not tried.
        return in.finish();
    }
    const std::string& text = value.text;
    const std::size_t comma = text.find(',');
    const auto number = [&](std::string_view digits) {
        int result = 0;
        const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
        // The whole piece must be a number that fits an int. An empty piece, "12a" and " 3" are
        // all refused, so "301, 2" with a space fails as well.
        if (fault != std::errc{} || end != digits.data() + digits.size()) {
            throw BadContent(fmt::format("expected a stage id and a wave, found \"{}\"", text));
        }
        return result;
    };
    // Without a comma, `find` gives `npos` and `substr` takes the whole text. "301,2" gives stage
    // 301 and wave 2, while "301" leaves the wave as it was.
    moment.stageId = number(std::string_view(text).substr(0, comma));
    if (comma != std::string::npos) moment.wave = number(std::string_view(text).substr(comma + 1));
}

DB_ENUM(NewbieTrigger, progress, runningBattle)
DB_ENUM(NewbieStyle, boxWithButton, hubBubble)

DB_ROW(NewbieStep) {
    DB_NEED(code, trigger_Scene, trigger_type, type);
    DB_MAY(next, precode, islock, issave, trigger_Conditions, talk, talk_pos, finger_pos, operation_type);
    DB_MAY(delay);
    // The corner is read into a local, and only its point goes into the row. When the field is
    // absent, the row keeps its default.
    if (GuideCorner corner; in.may("npc_pos", corner)) row.npc_pos = corner.at;
    if (TouchArea area; in.may("click", area)) {
        // Without a height the area is a square: [100, 50, 80] becomes 80 by 80 around the point
        // (100, 50).
        row.click = Rect::around(area.center, {area.width, area.height.value_or(area.width)});
    }
}

DB_ROW(NewbieTip) {
    DB_NEED(pic, trigger_Conditions);
}

DB_ENUM(StoryType, dialogue, instantPlot)
DB_ENUM(StorySide, left, right)

DB_TUPLE(StoryTrigger) {
    DB_NEED(stageId, wave, phase);
}

DB_TUPLE(StoryAnimation) {
    DB_NEED(kind, stageId);
}

namespace {

/// Content writes "nil" for a line without speaker or portrait.
void needName(Fields& in, std::string_view field, std::string& name) {
    in.need(field, name);
    if (name == "nil") name.clear();
}

}  // namespace

DB_TUPLE(StoryLine) {
    // These calls take the first and second entries, so they must stay ahead of the macros below,
    // which continue from the third.
    needName(in, "speaker", row.speaker);
    needName(in, "portrait", row.portrait);
    DB_NEED(text);
    DB_MAY(side, x, y);
}

DB_TUPLE(PlotLine) {
    needName(in, "portrait", row.portrait);
    DB_NEED(text);
    DB_MAY(seconds);
}

DB_ROW(Story) {
    DB_NEED(type);
    DB_MAY(trigger_Conditions, trigger_Animation, talk, instantPlot, blackScreen, repeatTalk, repeatAnimation);
    DB_MAY(delay, desc, sort);
}

DB_ROW(BattleHint) {
    DB_NEED(content, scene);
}

DB_ROW(NoticeFormat) {
    DB_NEED(type, noticeFormat);
    in.skip({"gunsCode", "motherCode", "taskId"});
}

DB_ROW(LoadingHint) {
    DB_NEED(code, desc);
}

void read(const Value& value, MusicData& music) {
    // The file has no enclosing field for the groups: its outermost value is read as the groups
    // themselves.
    read(value, music.groups);
}

DB_ROW(VideoTitle) {
    DB_NEED(res, time);
}

DB_ROW(Video) {
    DB_NEED(titles);
}

DB_ROW(MainIconPos) {
    DB_NEED(x, y, size);
}

void loadTextTables(const Loader& loader, Database& database) {
    loader.load("NewbieCfg", database.newbieCfg);
    loader.load("triggerNewbie", database.triggerNewbie);
    loader.load("newbietips", database.newbieTips);
    loader.load("story", database.storyData);
    loader.load("Notice", database.notice);
    loader.load("noticeScreen", database.noticeScreen);
    loader.load("loadingHit", database.loadingHit);
    loader.load("Music", database.musicData);
    loader.load("video", database.video);
    loader.load("mainIconPos", database.mainIconPos);
}

}  // namespace ms::db
