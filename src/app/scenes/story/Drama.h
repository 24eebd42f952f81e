#pragma once

#include <optional>
#include <string>

#include "app/db/TextRows.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

// The story of a campaign battle: dialogues that stop it, and runs of speech bubbles that it plays under.

namespace ms {

class Database;
class MyApp;
struct User;

namespace db {
struct Story;
}

/// What a story overlay needs of the battle that it interrupts.
class StoryHost {
public:
    virtual ~StoryHost() = default;
    /// Offers the next row that is due, if one is.
    virtual void dramaShow() = 0;
    /// Goes on after a dialogue, which the host paused.
    virtual void resume() = 0;
    /// A dialogue offers the next row only to the battle, which goes by this name.
    virtual std::string hostName() const = 0;
    /// Switches the player's stories off, for good.
    virtual void skipStories() = 0;
    /// Set while a dialogue is up.
    bool dramaStar = false;
};

/// The rows that belong to the stage and still apply to the player, unordered: all of them until the stage has a
/// star, and after that the ones that are told again. None when the player has switched stories off.
std::vector<const db::Story*> judgeIsComplete(const User& user, const Database& database, int stageId);

/// For a host's `skipStories`: the record and the server both hear that stories are off.
void switchStoriesOff(MyApp& app);

/// One story row over the battle. A dialogue swallows every touch and moves on a line for each tap; instant lines
/// follow each other on their timers and let touches through.
class Drama : public NodeOf<Drama> {
public:
    static constexpr int kZ = 1000;
    /// The host that is offered the next row when a dialogue ends.
    static constexpr const char* kBattle = "StageScene";

    Drama(const db::Story& row, StoryHost& host);

private:
    void startDialogue();
    void setTalk(std::size_t line);
    void endDialogue();
    void skip();
    void startInstantLines();
    void showIMDrama(std::size_t line);

    const db::Story& row_;
    StoryHost& host_;
    std::size_t line_ = 0;
    std::string portraitFile_;
    /// Taken with each new portrait; none for narration.
    std::optional<db::StorySide> side_;
    Handle<Node> panel_;
    Handle<Sprite> portrait_;
    Handle<Label> name_;
    Handle<Node> mark_;
    Handle<Label> text_;
    Handle<Node> arrow_;
};

}  // namespace ms
