#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace ms::db {

/// A stage, and optionally a wave of it.
struct StageWave {
    int stageId = 0;
    std::optional<int> wave;
};

enum class NewbieTrigger {
    progress,       ///< shows once the stage has a star
    pausedBattle,   ///< shows at the wave, and the battle waits
    runningBattle,  ///< shows at the wave, and the battle goes on
};

enum class NewbieStyle { boxWithButton = 1, box, noBox, bubble, hubBubble };

/// A step of the tutorial, or a side tutorial.
struct NewbieStep {
    int code = 0;
    /// 0 ends the tutorial.
    int next = 0;
    int precode = 0;
    bool islock = false;
    /// Completing the step is reported to the server.
    bool issave = false;
    /// A scene's name without "Scene", or "EnlistRisePrice".
    std::string trigger_Scene;
    NewbieTrigger trigger_type = NewbieTrigger::progress;
    std::optional<StageWave> trigger_Conditions;
    NewbieStyle type = NewbieStyle::bubble;
    std::vector<std::string> talk;
    /// Top left corners of the guide and of the talk box.
    std::optional<Vec2> npc_pos;
    std::optional<Vec2> talk_pos;
    /// x, y and optionally a flip of 1; for a drag, its start and its end.
    std::vector<double> finger_pos;
    /// The area that lets touches through.
    std::optional<Rect> click;
    /// 1 a tap, 2 a drag that carries a picture, anything else a plain drag.
    int operation_type = 1;
    double delay = 0;
};

/// A picture shown in battle: data/newbietips/PIC.png.
struct NewbieTip {
    std::string pic;
    StageWave trigger_Conditions;
};

enum class StoryType { dialogue = 1, instantPlot };
enum class StorySide { left = 1, right };

struct StoryTrigger {
    int stageId = 0;
    int wave = 0;
    /// 1 when the battle reaches the wave, 2 when it reaches the next.
    int phase = 1;
};

struct StoryAnimation {
    int kind = 0;
    int stageId = 0;
};

struct StoryLine {
    /// Both may be empty. The portrait is a file under data/icon/.
    std::string speaker;
    std::string portrait;
    std::string text;
    /// Without a side the text sits in the middle.
    std::optional<StorySide> side;
    /// The portrait's place; absent for the side's usual one.
    std::optional<double> x;
    std::optional<double> y;
};

struct PlotLine {
    std::string portrait;
    std::string text;
    double seconds = 0;
};

struct Story {
    int id = 0;
    StoryType type = StoryType::dialogue;
    std::optional<StoryTrigger> trigger_Conditions;
    std::optional<StoryAnimation> trigger_Animation;
    std::vector<StoryLine> talk;
    std::vector<PlotLine> instantPlot;
    bool blackScreen = false;
    /// Whether it plays again once the stage has a star.
    bool repeatTalk = false;
    bool repeatAnimation = false;
    double delay = 0;
    std::string desc;
    int sort = 0;
};

/// Advice after a battle, and the scene that it leads to.
struct BattleHint {
    std::string content;
    std::string scene;
};

struct NoticeFormat {
    int type = 0;
    std::string noticeFormat;
};

struct LoadingHint {
    int code = 0;
    std::string desc;
};

/// Sound files under music/, by group and key.
struct MusicData {
    using Group = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, Group, std::less<>> groups;

    /// The resource path to play; empty for a key that is silent. Throws for an unknown key.
    std::string path(std::string_view group, std::string_view key) const;
};

struct VideoTitle {
    /// A skeleton folder.
    std::string res;
    double time = 0;
};

struct Video {
    std::vector<VideoTitle> titles;
};

/// A building of the city: its centre and its size.
struct MainIconPos {
    double x = 0;
    double y = 0;
    Size size;
};

}  // namespace ms::db
