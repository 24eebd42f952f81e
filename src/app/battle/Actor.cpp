/*
 * Builds a combat object from its spec, keeps its shape in battlefield coordinates and tests it
 * against other shapes. The constructor settles the shape first, then the picture, and lets each
 * stand in for the other's size when one is missing. Collision tests go through `getSize`, which
 * caches its result until `sizeDirty` clears it, so whatever moves or scales an object has to call
 * that before the next test.
 */
#include "app/battle/Actor.h"

#include <cmath>

#include <fmt/format.h>

#include "app/battle/Map.h"
#include "app/common/Helper.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"

namespace ms::battle {

namespace {

int gActorCount = 0;

constexpr auto kCirclePlaceholder = "actor/actorc.png";
constexpr auto kBoxPlaceholder = "actor/actorb.png";
constexpr int kDebugZ = 1000;
constexpr double kDebugOpacity = 0.7 * 255;

std::unique_ptr<Node> visualFor(ActorSpec& spec) {
    if (spec.ani) return std::move(spec.ani);
    if (spec.res.empty()) return nullptr;
    Helper::ResOptions options;
    options.noPlay = true;
    // For anything but an effect, a path of no known kind gives null here, and the constructor
    // then falls back to the placeholder.
    if (!spec.effect) options.factory = [] { return std::unique_ptr<Node>{}; };
    return Helper::createRes(spec.res, options);
}

/// Hangs the picture by its lower left corner at the origin, and gives its size.
Size hangVisual(Node& visual) {
    if (auto* armature = dynamic_cast<ArmatureNode*>(&visual)) {
        // An armature's bounds need not start at its origin: a box starting at (-30, -5) is moved
        // by (30, 5).
        const Rect box = armature->bounds();
        armature->setPosition({-box.x, -box.y});
        return box.size();
    }
    visual.setAnchor(anchor::bottomLeft);
    visual.setPosition({0, 0});
    return visual.size();
}

}  // namespace

int Actor::actorCount() {
    return gActorCount;
}

Actor::Actor(ActorSpec spec) : inGrid_(!spec.noInGrid), offset(spec.offset) {
    actorIndex = ++gActorCount;

    // A box wins over a radius when both are given. With neither, the type stays a box and the
    // picture gives the size.
    std::optional<Size> shapeSize;
    if (spec.box) {
        shapeSize = *spec.box;
        collisionType = CollisionType::box;
    } else if (spec.radius) {
        shapeSize = Size{2 * *spec.radius, 2 * *spec.radius};
        collisionType = CollisionType::circle;
    }

    // A named picture that cannot be made still gets a placeholder, but an untinted one.
    const bool tinted = spec.color.has_value() && spec.res.empty();
    std::unique_ptr<Node> visual = visualFor(spec);
    Size content;
    if (visual) {
        content = hangVisual(*visual);
        if (!shapeSize) shapeSize = content;
    } else {
        const Size size = shapeSize.value_or(Size{});
        auto placeholder =
            std::make_unique<Sprite>(collisionType == CollisionType::circle ? kCirclePlaceholder : kBoxPlaceholder);
        placeholder->setSize(size);
        if (tinted) {
            placeholder->setColor(*spec.color);
            aniColor = *spec.color;
        }
        content = hangVisual(*placeholder);
        visual = std::move(placeholder);
    }
    ani = &adopt(std::move(visual));
    // The node takes the picture's size, not the shape's; the two may differ, and `offset` is
    // measured from the picture's centre.
    setSize(content);

    shape = shapeSize.value_or(content);
    if (collisionType == CollisionType::circle) {
        r = shape.width / 2;
        r2 = r * r;
    } else {
        // For a box this is the circle through its corners: 6 by 8 gives 9 + 16 = 25, so `r` is 5.
        // Neither value takes scaling into account.
        r2 = (shape.width / 2) * (shape.width / 2) + (shape.height / 2) * (shape.height / 2);
        r = std::sqrt(r2);
    }
}

// Clearing `owners` tells no cell, so the object must have left the grid before this is called.
// The old query stamps go too, so none from the last life can make a query pass over it.
void Actor::renew() {
    actorIndex = ++gActorCount;
    death.reset();
    untouchabled = false;
    queryFlag = {};
    axisDegrees_ = 0;
    axis_ = {1, 0};
    logicSize_.reset();
    owners.clear();
    class_.reset();
    setZ(0);
    setPaused(false);
    if (ani) ani->setPaused(false);
}

Actor::~Actor() {
    removeFromGrid();
}

void Actor::prefetch() const {
    const auto* node = reinterpret_cast<const char*>(this);
    const auto* hot = reinterpret_cast<const char*>(&map);
    // A prefetch is only a hint and does not fault, even for an address past the end of the
    // object.
    for (const char* line :
         {node, node + kCacheLine, hot, hot + kCacheLine, hot + 2 * kCacheLine, node + sizeof(Actor)})
        __builtin_prefetch(line);
}

void Actor::update(double) {}

void Actor::pause(bool paused) {
    if (ani) ani->setPaused(paused);
}

void Actor::die() {
    remove();
}

Transform Actor::placeInParent() const {
    const double degrees = rotation();
    const Vec2 scaling = scale();
    if (degrees == 0) return toParent();
    // The two cached fields change together. An exact comparison is enough, since a rotation that
    // was not touched compares equal.
    if (degrees != axisDegrees_) {
        axisDegrees_ = degrees;
        axis_ = Vec2::fromAngle(-toRadians(degrees));
    }
    // As `Transform::from` and `Node::toParent` work it out.
    Transform transform{axis_.x * scaling.x, axis_.y * scaling.x, -axis_.y * scaling.y, axis_.x * scaling.y, x(), y()};
    // The translation must be where the lower left corner lands, not the anchor. A 40 by 20 node
    // anchored at its middle and turned by 90 degrees, unscaled, maps (-20, -10) to (-10, 20) from
    // its position.
    const Vec2 corner = transform.apply(Vec2{-anchor().x * width(), -anchor().y * height()});
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Transform Actor::toField() const {
    if (parent() == map) return placeInParent();
    Transform transform = toParent();
    // Each parent is applied on the left, and the climb stops before the battlefield's own
    // transform, which leaves the result in its coordinates.
    for (const Node* node = parent(); node; node = node->parent()) {
        if (node == map) return transform;
        transform = node->toParent() * transform;
    }
    // Reached when the battlefield is no ancestor: the way then leads through the scene and back.
    // Without a battlefield, the parent's coordinates have to do.
    return map ? map->toScene().inverse() * toScene() : toParent();
}

const ShapeBox& Actor::getSize() const {
    if (!logicSize_) {
        const Transform transform = toField();
        const Vec2 center = transform.apply(Node::size().center() + offset);
        // The length of each axis gives the scale without the rotation. The box stays upright: 40
        // by 10 turned by 90 degrees is still tested as 40 wide and 10 high.
        const double scaleX = std::hypot(transform.a, transform.b);
        const double scaleY = std::hypot(transform.c, transform.d);
        logicSize_ = ShapeBox{center.x, center.y, shape.width * scaleX, shape.height * scaleY};
    }
    return *logicSize_;
}

void Actor::removeFromGrid() {
    // `map` is a bare pointer that keeps its value after the battlefield has gone, so the handle
    // has to be asked as well.
    if (map && mapLife_)
        for (int cell : owners) map->forget(cell, *this);
    owners.clear();
}

void Actor::onDamage(const DamageInfo&, std::optional<int>) {}

std::optional<Death> Actor::onDamage(double, Vec2, HullDamage) {
    return std::nullopt;
}

bool Actor::isCollided(const Actor& other) const {
    // This object counts as a circle even when it is a box, so the answer may differ when the two
    // objects change places.
    return isCollidedWithRadius(other, collide::radiusOf(*this));
}

bool Actor::isCollided(const ShapeBox& rect) const {
    if (collisionType == CollisionType::circle)
        return collide::circleBox(shapeCenter(), collide::radiusOf(*this), rect);
    return collide::boxes(getSize(), rect);
}

bool Actor::isCollidedWithRadius(const Actor& other, double radius) const {
    if (other.collisionType == CollisionType::circle)
        return collide::circles(shapeCenter(), radius, other.shapeCenter(), collide::radiusOf(other));
    return collide::circleBox(shapeCenter(), radius, other.getSize());
}

void Actor::testMode() {
    if (debugLabel_) {
        const auto whole = [](double value) { return static_cast<long long>(value); };
        debugLabel_->setText(fmt::format("{}\n{}/{}", whole(speedShown()), whole(hpShown()), whole(rowHpShown())));
        return;
    }
    const Vec2 contentCenter = Node::size().center();
    const Vec2 shapeCenterHere = contentCenter + offset;
    auto& shapes = add<Shapes>();
    shapes.setZ(kDebugZ);
    if (collisionType == CollisionType::circle)
        shapes.dot(shapeCenterHere, r, Color::black(128));
    else
        shapes.box(Rect::around(shapeCenterHere, shape), Color::black(127));
    auto& points = add<Shapes>();
    points.setZ(kDebugZ);
    points.setOpacity(kDebugOpacity);
    points.dot({0, 0}, 3, Color::hex(0xffff00));
    points.dot(contentCenter, 3, Color::hex(0xff00ff));
    points.dot(shapeCenterHere, 3, Color::hex(0x00ffff));
    TextStyle style;
    style.size = 12;
    debugLabel_ = &add<Label>("", style);
    debugLabel_->setPosition(contentCenter);
    debugLabel_->setZ(kDebugZ);
    // Runs once more to fill the new label; with `debugLabel_` set, that call takes the branch at
    // the top and returns.
    testMode();
}

namespace collide {

// Measures from the circle's centre to the nearest point of the box. A centre inside the box is
// its own nearest point, so that is a hit at any radius. Touching counts: for a 10 by 10 box at
// the origin, a circle of radius 5 at (10, 0) gives 25 <= 25.
bool circleBox(Vec2 center, double radius, const ShapeBox& box) {
    const double nearestX = std::clamp(center.x, box.x - box.width / 2, box.x + box.width / 2);
    const double nearestY = std::clamp(center.y, box.y - box.height / 2, box.y + box.height / 2);
    const double dx = center.x - nearestX;
    const double dy = center.y - nearestY;
    return dx * dx + dy * dy <= radius * radius;
}

bool boxes(const ShapeBox& a, const ShapeBox& b) {
    // Doubling the distance saves halving the sizes. Widths of 10 and 20 with centres 15 apart
    // give 30 <= 30, which still touches.
    return std::abs(a.x - b.x) * 2 <= a.width + b.width && std::abs(a.y - b.y) * 2 <= a.height + b.height;
}

bool circles(Vec2 a, double ra, Vec2 b, double rb) {
    const double reach = ra + rb;
    return (a - b).lengthSquared() <= reach * reach;
}

// Unlike the field `r`, this comes from the scaled shape. A scaled circle takes its radius from
// its width alone.
double radiusOf(const Actor& actor) {
    const ShapeBox& shape = actor.getSize();
    if (actor.collisionType == CollisionType::circle) return shape.width / 2;
    return std::hypot(shape.width / 2, shape.height / 2);
}

}  // namespace collide

}  // namespace ms::battle
