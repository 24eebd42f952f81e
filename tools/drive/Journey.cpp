/*
 * Reads a script line by line, splits each line into words and runs the command that the first
 * word names against a Rig. Commands that touch go through press and release, which find their
 * target with ScreenReader, send the touch to the engine and let the rig run frames so that the
 * game can react. expect and until share the conditions in holds. Failures travel as exceptions up
 * to play, which adds the source, the line number and the line itself.
 */
#include "drive/Journey.h"

#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/battle/TestSetting.h"
#include "app/net/RecordJson.h"
#include "app/pvp/LiveMatch.h"
#include "app/user/User.h"
#include "drive/ScreenReader.h"
#include "engine/base/OneBased.h"
#include "engine/base/Text.h"
#include "engine/platform/Host.h"
#include "engine/platform/Window.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextBox.h"

namespace ms {
namespace {

using Words = Journey::Words;

/// Long enough for a reply to arrive and a scene to slide out.
constexpr double kAfterTouchSeconds = 0.5;
// Game time that settled spends at most on waiting for a target.
constexpr double kSettleSeconds = 3;
// Game time after which until gives up, so that a condition that never comes true ends in an error
// and not in an endless loop.
constexpr double kUntilSeconds = 300;
constexpr int kDragFrames = 12;
constexpr int kFinger = 0;

// Quotes keep a phrase together: `tap "Start game" # go` gives the two words tap and Start game. A
// # starts a comment only where a word would begin, so the one in `items/#` stays part of its
// word, as userValue needs.
Words wordsOf(const std::string& line) {
    Words words;
    std::istringstream stream(line);
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

// The result may be empty but not reversed: of one word, slice(words, 1) is empty and slice(words,
// 2) throws.
Words slice(const Words& words, std::ptrdiff_t first, std::ptrdiff_t dropLast = 0) {
    if (first + dropLast > std::ssize(words)) throw Error("too few words");
    return {words.begin() + first, words.end() - dropLast};
}

// Puts an unquoted phrase back together, so `tap Start game` and `tap "Start game"` mean the same.
// Throwing on no words is how commands that need an argument refuse a bare line.
std::string joined(const Words& words) {
    if (words.empty()) throw Error("too few words");
    return fmt::format("{}", fmt::join(words, " "));
}

double number(const std::string& word) {
    const auto value = parseNumber(word);
    if (!value) throw Error("{} is not a number", word);
    return *value;
}

// Anything but exactly two numbers gives nullopt, which press and drag take to mean the name of a
// target.
std::optional<Vec2> coordinates(const Words& words) {
    if (words.size() != 2 || !parseNumber(words[0]) || !parseNumber(words[1])) return std::nullopt;
    return Vec2{number(words[0]), number(words[1])};
}

// Equality compares text, order compares numbers: 10 = 10.0 is false, while 9 < 10 is true, which
// it would not be as text. The order relations throw when either side is not a number.
bool compare(const std::string& actual, const std::string& relation, const std::string& wanted) {
    if (relation == "=") return actual == wanted;
    if (relation == "!=") return actual != wanted;
    if (relation == "<") return number(actual) < number(wanted);
    if (relation == ">") return number(actual) > number(wanted);
    throw Error("{} is none of = != < >", relation);
}

/// An iPhone's host has events of its own.
const char* leftEvent(bool leaving) {
    const bool ios = engine().host().platform() == Platform::ios;
    if (leaving) return ios ? hostEvent::backgroundIos : hostEvent::background;
    return ios ? hostEvent::foregroundIos : hostEvent::foreground;
}

}  // namespace

void Journey::play(std::istream& lines, const Path& source) {
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // Set again for every line, because an include plays its file through this same object and
        // leaves folder_ at that file's folder. Without this a second include further down would
        // be looked up in the wrong place.
        folder_ = source.has_parent_path() ? source.parent_path() : "tests/journeys";
        try {
            if (const Words words = wordsOf(line); !words.empty()) execute(words);
        } catch (const std::exception& error) {
            // An error in an included file is wrapped once more by each play that it passes
            // through, so the message leads from the outer line to the inner one.
            throw Error("{}:{}: {}\n  {}", source.string(), lineNumber, trim(line), error.what());
        }
    }
}

void Journey::play(const std::string& lines) {
    std::istringstream stream(lines);
    play(stream, "line");
}

void Journey::playFile(const Path& file) {
    std::ifstream stream(file);
    if (!stream) throw Error("cannot read {}", file.string());
    play(stream, file);
}

void Journey::execute(const Words& words) {
    // A new command needs an entry here besides its method.
    static const std::map<std::string, void (Journey::*)(const Words&)> kCommands = {
        {"login", &Journey::login},
        {"tap", &Journey::tap},
        {"hold", &Journey::hold},
        {"drag", &Journey::drag},
        {"reveal", &Journey::reveal},
        {"type", &Journey::type},
        {"key", &Journey::key},
        {"wait", &Journey::wait},
        {"skip", &Journey::skip},
        {"until", &Journey::until},
        {"expect", &Journey::expect},
        {"admin", &Journey::admin},
        {"open", &Journey::open},
        {"server", &Journey::server},
        {"restart", &Journey::restart},
        {"include", &Journey::include},
        {"tree", &Journey::tree},
        {"user", &Journey::user},
        {"shot", &Journey::shot},
        {"elsewhere", &Journey::elsewhere},
        {"phone", &Journey::phone},
        {"setting", &Journey::setting},
        {"say", &Journey::say},
        {"background", &Journey::background},
        {"foreground", &Journey::foreground},
        {"link", &Journey::link},
    };
    const auto command = kCommands.find(words.front());
    if (command == kCommands.end()) throw Error("no such command");
    (this->*command->second)(slice(words, 1));
}

// A target is at rest when two looks, one frame apart, find it less than 1 away from where it was
// and no transition runs. It is looked up afresh each frame, since a step may replace the node. A
// failed look forgets the last place, so that places before and after a gap are not compared.
Node& Journey::settled(const std::string& target) {
    std::optional<Vec2> before;
    for (double waited = 0; waited < kSettleSeconds; waited += kStepSeconds) {
        try {
            Node& node = ScreenReader::reachable(target);
            const Vec2 place = ScreenReader::placeOf(node);
            if (before && before->distanceTo(place) < 1 && !engine().inTransition()) return node;
            before = place;
        } catch (const Error&) {
            before.reset();
        }
        rig_.step();
    }
    // Time is up: a target that is still missing throws here, while one that never stops moving is
    // returned as it is.
    return ScreenReader::reachable(target);
}

Vec2 Journey::press(const Words& place) {
    // Bare coordinates are touched at once, with no waiting and no check for what covers them.
    if (const auto point = coordinates(place)) {
        touch(TouchPhase::began, *point);
        return *point;
    }
    // The touch below runs game code, which may remove the node, so the handle is tested again
    // before the nodes are compared.
    const Handle<Node> target = settled(joined(place));
    const Vec2 point = ScreenReader::placeOf(*target);
    touch(TouchPhase::began, point);
    const Node* taker = engine().touches().swallowerOf(kFinger);
    // A taker inside the target or around it counts as a hit, as with a label and its button. Any
    // other taker is an error only when it is drawn above the target.
    const bool stranger = taker && target && !taker->isInside(*target) && !target->isInside(*taker);
    if (stranger && ScreenReader::drawnAbove(*taker, *target)) throw Error("covered by \"{}\"", taker->name());
    return point;
}

void Journey::release(Vec2 place) {
    touch(TouchPhase::ended, place);
    rig_.advance(kAfterTouchSeconds);
}

void Journey::touch(TouchPhase phase, Vec2 place) {
    if (trace_) trace_->touch(phase, place);
    engine().touch(phase, place, kFinger);
}

// Commands kept for this account must run before the client itself logs in, so beforeLogin comes
// first. The tap on the account box gives it the focus that the next line uses.
void Journey::login(const Words& words) {
    rig_.beforeLogin(joined(words));
    tap({"account"});
    engine().focus()->setText(joined(words));
    if (trace_) trace_->type(joined(words));
    tap({"login"});
    tap({"tab2"});
    tap({"server1"});
}

void Journey::elsewhere(const Words& words) {
    rig_.logInElsewhere(joined(words));
    rig_.advance(kAfterTouchSeconds);
}

void Journey::tap(const Words& words) {
    const Vec2 place = press(words);
    rig_.step();
    release(place);
}

// The last word is the time and the rest the target: `hold Fire 2` keeps the finger on Fire for
// two seconds. slice throws on a bare line before back() could read an empty list.
void Journey::hold(const Words& words) {
    const Vec2 place = press(slice(words, 0, 1));
    rig_.advance(number(words.back()));
    release(place);
}

void Journey::drag(const Words& words) {
    // The start takes two words only when the first is a number and more than two words are given.
    // `drag 100 200 300 400` runs from (100, 200) to (300, 400), while a start whose name has
    // spaces needs quotes.
    const std::ptrdiff_t fromLength = words.size() > 2 && parseNumber(words.front()) ? 2 : 1;
    const Words end = slice(words, fromLength);
    const Vec2 from = press(slice(words, 0, std::ssize(end)));
    // The end is looked up once, with the finger already down, and is not waited for as the start
    // is.
    const Vec2 to = coordinates(end) ? *coordinates(end) : ScreenReader::placeOf(ScreenReader::reachable(joined(end)));
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        rig_.step();
        // Frame 6 of 12 is halfway, frame 12 is at the end point.
        touch(TouchPhase::moved, from + (to - from) * frame / kDragFrames);
    }
    // The finger rests before it lifts, so a list stays where it was put.
    rig_.advance(kAfterTouchSeconds);
    release(to);
}

void Journey::reveal(const Words& words) {
    const std::vector<Node*> matches = ScreenReader::find(joined(words));
    if (matches.empty()) throw Error("nothing visible is called that");
    // Every scroll view around the first match is asked, the innermost first, so a list inside
    // another list is brought into view as well.
    for (Node* outer = matches.front()->parent(); outer; outer = outer->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(outer)) view->reveal(*matches.front());
    }
    rig_.step();
}

void Journey::type(const Words& words) {
    if (!engine().focus()) throw Error("no text box has the keyboard");
    engine().focus()->type(joined(words));
    if (trace_) trace_->type(joined(words));
    rig_.step();
}

void Journey::key(const Words& words) {
    static const std::map<std::string, Key> kKeys = {
        {"back", Key::back}, {"enter", Key::enter}, {"backspace", Key::backspace}};
    if (!kKeys.contains(joined(words))) throw Error("no such key");
    // Pressed and released before the next frame runs.
    engine().pressKey(kKeys.at(joined(words)));
    engine().releaseKey(kKeys.at(joined(words)));
    if (trace_) trace_->key(joined(words));
    rig_.advance(kAfterTouchSeconds);
}

void Journey::wait(const Words& words) {
    rig_.advance(number(joined(words)));
}

// The clock jumps without frames; the frames afterwards let the game act on the new time.
void Journey::skip(const Words& words) {
    rig_.skip(number(joined(words)));
    rig_.advance(kAfterTouchSeconds);
}

// Reads the user record as JSON by a path without its leading slash: `a/b` looks up /a/b. An
// ending `/#` asks for the size, so `items/#` gives 3 for three entries. A missing path gives
// null, a string comes without its quotes, and other values come as JSON text.
std::string Journey::userValue(const std::string& field) {
    const auto record = nlohmann::json::parse(toJson(rig_.app().user()));
    const bool counting = field.ends_with("/#");
    const nlohmann::json::json_pointer path("/" + field.substr(0, field.size() - (counting ? 2 : 0)));
    if (!record.contains(path)) return "null";
    const nlohmann::json& value = record.at(path);
    if (counting) return std::to_string(value.size());
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool Journey::holds(const Words& condition) {
    const std::string& kind = nth(condition, 1);
    const Words rest = slice(condition, 1);
    // Negates whatever condition follows, so it fits in front of each of them.
    if (kind == "no") return !holds(rest);
    // A scene counts only once its transition is over, so `no scene` still holds while that scene
    // slides in.
    if (kind == "scene") return rig_.sceneName() == joined(rest) && !engine().inTransition();
    if (kind == "text") return ScreenReader::showsText(joined(rest));
    if (kind == "node") return !ScreenReader::find(joined(rest)).empty();
    // In `user items/# > 3` the words are the field, the relation and the wanted value, which may
    // itself have spaces.
    if (kind == "user") return compare(userValue(nth(rest, 1)), nth(rest, 2), joined(slice(rest, 2)));
    if (kind == "timeout") return rig_.timedOutAsExpected();
    throw Error("no such condition");
}

void Journey::until(const Words& words) {
    const double deadline = engine().time() + kUntilSeconds;
    while (!holds(words) && engine().time() < deadline) rig_.step();
    // Looks once more, so running out of time gives the same error as a plain expect.
    expect(words);
}

void Journey::expect(const Words& words) {
    if (holds(words)) return;
    // Only a condition that begins with user can show the actual value; `no user` falls through to
    // the general message.
    if (words.front() == "user") throw Error("it is {}", userValue(nth(words, 2)));
    throw Error("not so, in {}", rig_.sceneName());
}

void Journey::admin(const Words& words) {
    rig_.admin(joined(words));
    rig_.advance(kAfterTouchSeconds);
}

void Journey::setting(const Words& words) {
    static const std::map<std::string, bool TestSetting::*> kSettings = {{"quiet-field", &TestSetting::quietField}};
    const auto flag = kSettings.find(joined(words));
    if (flag == kSettings.end()) throw Error("no such setting");
    // Created by the first setting, so that later ones add to it. It stays until the rig is
    // destroyed.
    if (!testSetting) testSetting.emplace();
    (*testSetting).*(flag->second) = true;
}

void Journey::say(const Words& words) {
    fmt::print("{}\n", joined(words));
    // Output to a pipe is buffered, so without the flush a reader would see the line late.
    std::fflush(stdout);
}

/// What a phone's host says when the game leaves the screen and when it comes back. In the background the game runs
/// no frames, so only `wait` and `foreground` make sense there.
void Journey::background(const Words&) {
    engine().broadcast(leftEvent(true));
    rig_.advance(kAfterTouchSeconds);
}

void Journey::foreground(const Words&) {
    engine().broadcast(leftEvent(false));
    rig_.advance(kAfterTouchSeconds);
}

void Journey::link(const Words&) {
    LiveMatch* match = LiveMatch::of(rig_.app());
    const msg::LinkMode mode = match ? match->controller().linkMode() : msg::LinkMode::none;
    fmt::print("link {}\n", mode == msg::LinkMode::peer ? "peer" : mode == msg::LinkMode::relay ? "relay" : "none");
    std::fflush(stdout);
}

// The first word is the build, the second and third fill the update source and may be left out.
// The client starts anew, so nothing of the former screen remains.
void Journey::phone(const Words& words) {
    UpdateSource updates;
    if (words.size() > 1) updates = {nth(words, 2), words.size() > 2 ? std::optional(nth(words, 3)) : std::nullopt};
    rig_.becomePhone(ChannelBuild::parse(nth(words, 1)), updates);
}

// Enters the scene directly and not by touches, so a trace hears nothing of it.
void Journey::open(const Words& words) {
    rig_.app().enterScene(joined(words));
    rig_.advance(2 * kAfterTouchSeconds);
}

void Journey::server(const Words& words) {
    if (joined(words) == "stop") return rig_.stopServer();
    // Freezes the server like `freeze`, but announces the timeout first. The first wait that times
    // out then fails nothing, and the timeout condition can be waited for.
    if (joined(words) == "silent") {
        rig_.expectTimeout();
        return rig_.freezeServer();
    }
    if (joined(words) == "start") return rig_.startServer();
    if (joined(words) == "start without-admin") return rig_.startServer(false);
    if (joined(words) == "freeze") return rig_.freezeServer();
    throw Error("say stop, start, start without-admin, freeze or silent");
}

void Journey::restart(const Words&) {
    if (trace_) trace_->restart();
    rig_.restart();
}

void Journey::include(const Words& words) {
    playFile(folder_ / joined(words));
}

void Journey::tree(const Words&) {
    fmt::print("{}", ScreenReader::describe());
}

void Journey::user(const Words& words) {
    fmt::print("{} = {}\n", joined(words), userValue(joined(words)));
}

void Journey::shot(const Words& words) {
    // Made absolute because a bare file name has no parent folder, and create_directories would be
    // handed an empty path.
    const Path file = std::filesystem::absolute(joined(words));
    std::filesystem::create_directories(file.parent_path());
    if (!rig_.window().screenshot().savePng(file)) throw Error("cannot write the picture");
}

}  // namespace ms
