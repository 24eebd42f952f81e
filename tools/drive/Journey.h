#pragma once

#include <iosfwd>

#include "drive/Rig.h"
#include "drive/Trace.h"

namespace ms {

/// Plays the commands of docs/journeys.md on a rig. Each throws an `Error` when the game does not do as it says.
class Journey {
public:
    using Words = std::vector<std::string>;

    /// A trace, when given, hears every input.
    explicit Journey(Rig& rig, Trace* trace = nullptr) : rig_(rig), trace_(trace) {}

    /// The error names the source and its line.
    void play(std::istream& lines, const Path& source);
    void play(const std::string& lines);
    void playFile(const Path& file);

private:
    void execute(const Words& words);

    void login(const Words& words);
    void elsewhere(const Words& words);
    void tap(const Words& words);
    void hold(const Words& words);
    void drag(const Words& words);
    void reveal(const Words& words);
    void type(const Words& words);
    void key(const Words& words);
    void wait(const Words& words);
    void skip(const Words& words);
    void until(const Words& words);
    void expect(const Words& words);
    void admin(const Words& words);
    void open(const Words& words);
    void phone(const Words& words);
    void setting(const Words& words);
    void say(const Words& words);
    void background(const Words& words);
    void foreground(const Words& words);
    void link(const Words& words);
    void server(const Words& words);
    void restart(const Words& words);
    void include(const Words& words);
    void tree(const Words& words);
    void user(const Words& words);
    void shot(const Words& words);

    /// Waits a little for the target to appear and come to rest.
    Node& settled(const std::string& target);
    /// Puts the finger down on a target, or at two coordinates; answers where.
    Vec2 press(const Words& place);
    void release(Vec2 place);
    void touch(TouchPhase phase, Vec2 place);
    bool holds(const Words& condition);
    std::string userValue(const std::string& field);

    Rig& rig_;
    Trace* trace_;
    Path folder_;
};

}  // namespace ms
