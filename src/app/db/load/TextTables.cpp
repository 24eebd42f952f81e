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
    DB_NEED(center.x, center.y, width);
    DB_MAY(height);
}

}  // namespace

DB_TUPLE(StageWave) {
    DB_NEED(stageId);
    DB_MAY(wave);
}

DB_ENUM(NewbieTrigger, progress, runningBattle)
DB_ENUM(NewbieStyle, boxWithButton, hubBubble)

DB_ROW(NewbieStep) {
    DB_NEED(code, trigger_Scene, trigger_type, type);
    DB_MAY(next, precode, islock, issave, trigger_Conditions, talk, npc_pos, talk_pos, finger_pos, operation_type);
    DB_MAY(delay);
    if (TouchArea area; in.may("click", area)) {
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

DB_TUPLE(StoryLine) {
    DB_NEED(speaker, portrait, text);
    DB_MAY(side, x, y);
}

DB_TUPLE(PlotLine) {
    DB_NEED(portrait, text);
    DB_MAY(seconds);
}

DB_ROW(Story) {
    DB_NEED(id, type);
    DB_MAY(trigger_Conditions, trigger_Animation, talk, instantPlot, blackScreen, repeatTalk, repeatAnimation);
    DB_MAY(delay, desc, sort);
}

DB_ROW(BattleHint) {
    DB_NEED(content, scene);
}

DB_ROW(NoticeFormat) {
    DB_NEED(type, noticeFormat);
}

DB_ROW(LoadingHint) {
    DB_NEED(code, desc);
}

void read(const Value& value, MusicData& music) {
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
