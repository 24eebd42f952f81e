#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/battle/BattleTypes.h"
#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace ms {
class Label;
}

namespace ms::battle {

class Map;

/// How an object is built: its shape, its picture and whether the grid knows it.
struct ActorSpec {
    /// Keeps the object out of the hit-query grid for its whole life.
    bool noInGrid = false;
    /// A box of this size; else a circle of `radius`; else a box the size of the picture.
    std::optional<Size> box;
    std::optional<double> radius;
    /// A ready picture; else one made from `res` by its extension, its skeleton left still.
    std::unique_ptr<Node> ani;
    std::string res;
    /// A path of no known kind gives an empty node instead of the placeholder.
    bool effect = false;
    /// Tints the placeholder that stands in when there is no picture.
    std::optional<Color> color;
    /// Of the shape's centre from the centre of the picture.
    Vec2 offset;
};

enum class CollisionType { circle = 0, box = 1 };

/// The memory's unit of transfer; a combat object begins its per-frame fields on one of their own.
inline constexpr std::size_t kCacheLine = 64;

/// How deep queries may run inside the callbacks of other queries and still examine each object once.
inline constexpr std::size_t kQueryDepth = 6;

/// Every combat object: a node with a collision shape, numbered in creation order, that the battlefield keeps in
/// one of its layers and, unless it is built with `noInGrid`, in the cells of its hit-query grid.
///
/// Subclasses override `update`, and `die` when leaving takes more than removing the node. An object is alive until
/// its `death` is marked; the battlefield then removes it at the end of that frame.
class Actor : public Node {
public:
    explicit Actor(ActorSpec spec);
    ~Actor() override;

    virtual Layer layer() const = 0;
    /// One battle frame; called by the battlefield on every live object of its layers.
    virtual void update(double dt);
    /// Holds or releases the picture's animation. The mothership does more.
    virtual void pause(bool paused);
    /// Called once by the battlefield as it removes the object.
    virtual void die();

    /// This object's circle against the other's shape.
    virtual bool isCollided(const Actor& other) const;
    /// This object's shape against a box given by its centre and full size.
    virtual bool isCollided(const ShapeBox& rect) const;
    /// A circle of `radius` around this object's centre against the other's shape.
    virtual bool isCollidedWithRadius(const Actor& other, double radius) const;

    /// The shape in battlefield coordinates, worked out once after each `sizeDirty`.
    const ShapeBox& getSize() const;
    /// The object moved, scaled or changed shape.
    void sizeDirty() { logicSize_.reset(); }
    Vec2 shapeCenter() const { return {getSize().x, getSize().y}; }

    /// Asks the memory for the lines that a frame reads, ahead of the frame that reads them: those of the node, the
    /// per-frame fields here, and the first line of the class that derives, where it keeps its own.
    void prefetch() const;

    /// Whether the object lives in the grid; its cells are `owners`.
    bool isInGrid() const { return inGrid_; }
    void addGrid(int cell) { owners.push_back(cell); }
    /// Leaves every cell that holds it.
    void removeFromGrid();

    // Damage, which every sender hands over through these two, whatever the target's class.

    /// A hit on a monster or a summoned unit; the kill id names its source for the kill counters.
    virtual void onDamage(const DamageInfo& damage, std::optional<int> killId = std::nullopt);
    /// A hit on a mothership at a point; returns the death code that the attacker takes.
    virtual std::optional<Death> onDamage(double damage, Vec2 at, HullDamage kind);

    /// Draws the shape and reference points, for the developer's test battle. A second call refreshes the label.
    void testMode();
    bool hasTestMode() const { return debugLabel_ != nullptr; }

    // What the battlefield reads of its rows and family; the defaults fit objects that have none.

    /// The `type` of the object's content row, when it has one that the battlefield reads (monsters).
    virtual std::optional<int> rowType() const { return std::nullopt; }
    virtual std::string_view rowCode() const { return {}; }
    /// The unit that this one rides with, while it stands.
    virtual const Actor* matrix() const { return nullptr; }
    /// Still in the fight: not marked dead and, for objects with hit points, above 0.
    virtual bool standing() const { return !death.has_value(); }
    /// A monster that sends projectiles back; homing missiles do not pick it.
    virtual bool isRebound() const { return false; }
    /// Where a mothership aims now, in battlefield coordinates; traps, lasers and aimed shells go there. Other
    /// objects aim nowhere.
    virtual std::optional<Vec2> aimPoint() const { return std::nullopt; }
    /// Shown in the test overlay.
    virtual double speedShown() const { return 0; }
    virtual double hpShown() const { return 0; }
    virtual double rowHpShown() const { return 0; }

    // Fields that the battlefield and the other objects read and write. Those of every frame come first, from the
    // start of a cache line, so that each of thousands of projectiles costs three lines here and no more.

    alignas(kCacheLine) Map* map = nullptr;
    std::optional<Death> death;
    std::optional<Camp> camp;
    bool untouchabled = false;

private:
    bool inGrid_ = true;

public:
    int actorIndex = 0;
    CollisionType collisionType = CollisionType::box;
    Vec2 offset;
    /// The shape's own size, before any scaling; a circle's is twice its radius each way.
    Size shape;
    double r = 0;

private:
    mutable double axisDegrees_ = 0;
    mutable Vec2 axis_{1, 0};
    mutable std::optional<ShapeBox> logicSize_;

public:
    /// The stamp of the last query that examined the object, one for each depth of queries run inside queries:
    /// with a single stamp, a query run from a callback (a blast inside a trap's pulse) would re-stamp objects and
    /// the outer walk would reach one of them twice.
    std::array<std::uint64_t, kQueryDepth> queryFlag{};

    double r2 = 0;
    std::vector<int> owners;
    Node* ani = nullptr;
    /// The picture's own tint, which a passing flash gives back.
    Color aniColor = Color::white();
    /// Depth above the parent unit, or an absolute depth for a unit that another called in.
    std::optional<int> class_;

    /// Every object made so far in this run; the first is 1.
    static int actorCount();

protected:
    /// Makes an object kept after its death a new one of the same build: a new creation number, and nothing left of
    /// its last life but its picture and shape. A field that a life changes is reset here.
    void renew();

private:
    friend class Map;
    Transform toField() const;
    /// `toParent`, keeping the sine and cosine of the last rotation: projectiles move every frame and seldom turn.
    Transform placeInParent() const;

    /// Empty once the battlefield has gone, so that a late destruction leaves its cells alone.
    Handle<Node> mapLife_;
    Label* debugLabel_ = nullptr;
};

/// Circle and box tests shared by the shapes.
namespace collide {
bool circleBox(Vec2 center, double radius, const ShapeBox& box);
bool boxes(const ShapeBox& a, const ShapeBox& b);
bool circles(Vec2 a, double ra, Vec2 b, double rb);
/// The radius that a shape has when it is taken as a circle.
double radiusOf(const Actor& actor);
}  // namespace collide

}  // namespace ms::battle
