#pragma once

// How a screen takes part in the tutorial. The steps and their holes are in content/tables/tutorial.py.

namespace ms {

class GameScene;
class MyApp;

/// What completes a step, besides leaving the screen.
enum class Advance {
    onLeaving,
    /// A release in the hole, when the next step is on this screen too.
    atRelease,
    /// The first event of a touch in the hole.
    atTouch,
};

/// Shows the step that is due, if it is one of this scene, and goes on to the next ones by itself.
/// Call it once the screen is built. Calling it again completes the step that is shown.
void showNewbie(GameScene& scene, Advance advance);

/// The one-step lessons, by their codes. Each is shown until its mark is set.
/// `equipAdvanceHere` is the equipment screen's own ask for the advance lesson; it shares its mark.
enum class SideLesson {
    classUp = 1000,
    starUp = 2000,
    equipAdvance = 3000,
    equipAdvanceHere = 3001,
    skills = 4000,
    levelUp = 5000
};

/// Whether the player has come far enough for the side lessons and has not had this one.
bool needsLesson(const MyApp& app, SideLesson lesson);
/// Shows a lesson that is needed, in place of the overlay shown before.
void showLesson(GameScene& scene, SideLesson lesson);
/// The player has done what the lesson teaches; tells the server if it was still needed.
void finishLesson(MyApp& app, SideLesson lesson);

}  // namespace ms
