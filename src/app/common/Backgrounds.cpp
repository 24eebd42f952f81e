/*
 * Keeps two costly backgrounds, the city and the blurred backdrop, and moves them from scene to
 * scene instead of building them each time. A `Kept` owns its background while it is parked; a
 * `Loan` is the node that holds it inside a scene and parks it again on exit. Each create function
 * parks the other background, then lends its own, building it on first use. After `clearBg` the
 * next create call builds anew.
 */
#include "app/common/Helper.h"
#include "app/common/MyButton.h"
#include "app/common/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/nodes/Particles.h"
#include "extension/AudioEngine.h"

namespace ms::Helper {
namespace {

// One button of the city: its name, the skeleton it shows, where the shared pressed picture lies,
// and its place in the city.
struct Building {
    const char* name;
    const char* look;
    Vec2 pressedOffset;
    Vec2 position;
};

constexpr Building kBackBuildings[] = {
    {"goldHole", "data/main/hjkd.xml", {-12, 62}, {251, 165}},
    {"gamble", "data/main/djt.xml", {6, 80}, {480, 270}},
    {"base", "data/main/lfh.xml", {-5, 2}, {860, 387}},
};

constexpr Building kFrontBuildings[] = {
    {"team", "data/main/bz.xml", {-10, 27}, {752, 102}},
    {"start", "data/main/start.xml", {25, 74}, {1003, 68}},
    {"equipLottery", "data/main/zbcq.xml", {-2, 87}, {508, 35}},
    {"expedition", "data/main/beifa.xml", {121, -22}, {1148, 470}},
    {"equipIntensify", "data/main/zbdz.xml", {31, 68}, {1226, 181}},
    {"equipCompound", "data/main/zbhc.xml", {31, 68}, {1606, 231}},
    {"equipCreate", "data/main/zbqh.xml", {18, 92}, {1776, 42}},
    {"secongNoNone", "data/main/txdy.xml", {2, 62}, {1446, 50}},
};

constexpr const char* kBlurredPicture = "data/main/blear_bg.jpg";
constexpr int kBlurredDepth = -100;
constexpr Color kShade = Color::black(192);

void addBuilding(Node& city, const Building& building) {
    ui::MyButtonOptions look{.normal = {building.look},
                             .pressed = {"data/main/btnClickBg.png", building.pressedOffset},
                             .mainSceneBtn = true};
    city.add<ui::MyButton>(std::move(look)).named(building.name).at(building.position);
}

// The adds run from back to front: ground, back buildings, front picture, front buildings. A new
// building belongs in the list for the side of `bg_f.png` it stands on.
void buildCity(Node& city) {
    city.add<Sprite>("data/main/bg_m.png").anchored(anchor::bottomLeft).at(-56, 0);
    for (const Building& building : kBackBuildings) addBuilding(city, building);
    city.add<Sprite>("data/main/bg_f.png").at(screen::width - 427, screen::cy);
    for (const Building& building : kFrontBuildings) addBuilding(city, building);
}

void buildBlurred(Node& backdrop) {
    constexpr Vec2 kEmbers{705, 15};
    backdrop.add<Sprite>(kBlurredPicture).anchored(anchor::bottomLeft);
    backdrop.add<Particles>("data/common/jin.plist").at(kEmbers);
    backdrop.add<Particles>("data/common/yuan.plist").at(kEmbers);
}

/// A background that outlives the scenes that show it.
struct Kept {
    // Fills an empty node with the background's content; called only when there is none to reuse.
    void (*build)(Node&);
    // Refers to the background wherever it is, parked or in a scene, without owning it.
    Handle<Node> node;
    /// Its owner while no scene is.
    std::unique_ptr<Node> parked;

    void park() {
        // Does nothing before the first build or when already parked; otherwise takes the
        // background from whichever parent has it.
        if (node && !parked) parked = node->detach();
    }

    Node& lendTo(Node& parent) {
        // Fetches the background back from a scene that still shows it, so that `parked` is null
        // below only when there is none and one must be built.
        park();
        if (!parked) {
            auto built = std::make_unique<Node>();
            build(*built);
            // The handle is set before ownership moves on, while `built` still points to the node.
            node = *built;
            parked = std::move(built);
        }
        return parent.adopt(std::move(parked));
    }

    void release() {
        // Dropping the handle matters when a scene still shows the background: its `Loan` then
        // finds no node on exit and leaves it in place, so it dies with that scene instead of
        // being parked again.
        node.reset();
        if (parked) engine().bury(std::move(parked));
    }
};

// These two live as long as the program, so they carry the backgrounds across scene changes.
Kept bg{buildCity};
Kept blearbg{buildBlurred};

/// Holds a background in a scene, and hands it back before that scene dies.
class Loan final : public Node {
public:
    /// A leaving scene dies at once but a transition goes on showing it: while it still holds the background, a
    /// picture of it stays behind. One that the next scene has taken is gone from this one already.
    Loan(Kept& kept, std::string standIn) : kept_(kept), standIn_(std::move(standIn)) {}

protected:
    void onExit() override {
        // Once another loan has taken the background, its parent is that loan; parking it here
        // would pull it out of the new scene.
        if (!kept_.node || kept_.node->parent() != this) return;
        kept_.park();
        add<Sprite>(standIn_).anchored(anchor::bottomLeft);
    }

private:
    Kept& kept_;
    std::string standIn_;
};

}  // namespace

// Returns the city itself, not the loan around it. The shade is adopted by `parent` after the
// loan, so it lies over the city and stays behind when the city moves on.
Node& createBg(Node& parent, bool noShade) {
    blearbg.park();
    Node& city = bg.lendTo(parent.add<Loan>(bg, ""));
    if (!noShade) parent.adopt(ui::newMask(kShade)).named("shade");
    return city;
}

Node& createBlearBg(Node& parent) {
    bg.park();
    return blearbg.lendTo(parent.add<Loan>(blearbg, kBlurredPicture).atZ(kBlurredDepth));
}

void clearBg() {
    bg.release();
    blearbg.release();
}

// The backgrounds are let go first, as they are built from the skeletons and particles dropped
// below. One that a scene still shows is only forgotten by `clearBg`, not taken out of that scene.
void clearCaches() {
    clearBg();
    Assets& assets = engine().assets();
    assets.dropSkeletons();
    AudioEngine::dispose();
    assets.dropParticles();
    assets.purge();
}

}  // namespace ms::Helper
