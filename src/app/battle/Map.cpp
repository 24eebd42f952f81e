#include "app/battle/Map.h"

#include <algorithm>
#include <cmath>

#include "app/db/Database.h"
#include "app/db/ModeRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "engine/nodes/Particles.h"

namespace ms::battle {

namespace {

constexpr int kEffectZ = 9999;
constexpr int kBossType = 1;
constexpr int kTimedType = 8;
constexpr int kWeakPointType = 9;
/// How many objects ahead of the one it updates a frame asks for the memory of the next.
constexpr std::size_t kPrefetchAhead = 4;

/// Stamps count across every battlefield; depth counts queries running inside the callbacks of others.
std::uint64_t gQueryStamp = 0;
std::size_t gQueryDepth = 0;

/// Holds the depth for the length of one query.
class QueryLevel {
public:
    QueryLevel() : level_(std::min(gQueryDepth, kQueryDepth - 1)) { ++gQueryDepth; }
    ~QueryLevel() { --gQueryDepth; }
    QueryLevel(const QueryLevel&) = delete;
    QueryLevel& operator=(const QueryLevel&) = delete;
    std::size_t level() const { return level_; }

private:
    std::size_t level_;
};

/// Runs a callback as its node leaves the tree.
class ExitHook final : public Node {
public:
    explicit ExitHook(std::function<void()> callback) : callback_(std::move(callback)) {}

protected:
    void onExit() override {
        if (auto callback = std::exchange(callback_, nullptr)) callback();
    }

private:
    std::function<void()> callback_;
};

/// Where an object stands in the drawing order of its layer: larger scales in front, then lower, then younger.
struct DepthKey {
    double scale;
    double y;
    int actorIndex;
    std::uint32_t from;
};

bool drawnBefore(const DepthKey& a, const DepthKey& b) {
    if (a.scale != b.scale) return a.scale < b.scale;
    if (a.y != b.y) return a.y > b.y;
    return a.actorIndex < b.actorIndex;
}

/// Whether the keys can go into buckets by height alone: one scale, and heights that are numbers.
bool bucketsHold(const std::vector<DepthKey>& keys) {
    return std::ranges::all_of(keys,
                               [&](const DepthKey& key) { return key.scale == keys[0].scale && std::isfinite(key.y); });
}

void insertionSort(std::vector<DepthKey>::iterator begin, std::vector<DepthKey>::iterator end) {
    for (auto next = begin; next != end; ++next)
        for (auto at = next; at != begin && drawnBefore(*at, *(at - 1)); --at) std::iter_swap(at, at - 1);
}

/// Sorts as `drawnBefore` does. A crowd that shares one scale spreads over the height, so that with as many buckets as
/// keys, by height, each holds a few: the sort takes time in proportion to the crowd, instead of n log n comparisons
/// that guess wrong half of the time.
void sortDepthKeys(std::vector<DepthKey>& keys) {
    constexpr std::size_t kFewestForBuckets = 64;
    if (keys.size() < kFewestForBuckets || !bucketsHold(keys)) return std::sort(keys.begin(), keys.end(), drawnBefore);
    const auto [low, high] = std::ranges::minmax(keys, {}, &DepthKey::y);
    const double top = high.y;
    const double span = top - low.y;
    if (!(span > 0) || !std::isfinite(span)) return std::sort(keys.begin(), keys.end(), drawnBefore);
    // Rounding keeps both steps monotonic, so a higher key never lands in a later bucket.
    const std::size_t last = keys.size() - 1;
    const double perUnit = static_cast<double>(last) / span;
    const auto bucketOf = [&](const DepthKey& key) {
        return std::min(last, static_cast<std::size_t>((top - key.y) * perUnit));
    };
    thread_local std::vector<std::uint32_t> starts;
    thread_local std::vector<DepthKey> bucketed;
    starts.assign(keys.size() + 1, 0);
    for (const DepthKey& key : keys) ++starts[bucketOf(key) + 1];
    for (std::size_t bucket = 1; bucket < starts.size(); ++bucket) starts[bucket] += starts[bucket - 1];
    bucketed.resize(keys.size());
    for (const DepthKey& key : keys) bucketed[starts[bucketOf(key)]++] = key;
    // Each bucket's keys now end where the next bucket's begin. Heights that bunch up make a large bucket, which the
    // general sort takes.
    constexpr std::ptrdiff_t kMostToInsert = 16;
    auto begin = bucketed.begin();
    for (std::size_t bucket = 0; bucket < keys.size(); ++bucket) {
        const auto end = bucketed.begin() + starts[bucket];
        if (end - begin > kMostToInsert)
            std::sort(begin, end, drawnBefore);
        else
            insertionSort(begin, end);
        begin = end;
    }
    keys.swap(bucketed);
}

int cells(double length) {
    return static_cast<int>(std::ceil(length / Map::kGridSize));
}

}  // namespace

Map::Map(BattleContext context, BattleRows rows)
    : rows_(rows),
      context_(context),
      numX_(cells(screen::width)),
      numY_(cells(screen::height)),
      cells_(static_cast<std::size_t>(numX_ * numY_)),
      effects_(*this) {
    setSize(screen::size);
}

Vec2 Map::fieldPoint(const Node& node, Vec2 local) const {
    Transform transform = node.toParent();
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above == this) return transform.apply(local);
        transform = above->toParent() * transform;
    }
    return scene2node(node.node2scene(local));
}

Map::~Map() {
    // Objects that outlive the battlefield by a frame must not reach back into its cells.
    for (auto& objects : all_)
        for (auto& handle : objects)
            if (Actor* object = handle.get()) {
                object->owners.clear();
                object->mapLife_.reset();
            }
}

void Map::addObj(Actor& object) {
    object.map = this;
    object.mapLife_ = Handle<Node>(*this);
    all_[index(object.layer())].emplace_back(object);
    updateGrid(object);
}

void Map::clearLayer(Layer layer) {
    for (auto& handle : all_[index(layer)])
        if (Actor* object = handle.get()) {
            object->removeFromGrid();
            object->remove();
        }
    all_[index(layer)].clear();
}

int Map::targetCount() const {
    return static_cast<int>(layer(Layer::monster).size() + layer(Layer::boss).size());
}

const SpawnPickup& Map::currentPickup() const {
    static const SpawnPickup kNone;
    return kNone;
}

void Map::addKilled(int count, bool friendly) {
    (friendly ? tally_.playKilled : tally_.killed) += count;
}

void Map::addScore(double score) {
    tally_.score += score * std::pow(2, tally_.batterNum);
}

void Map::addRushEnergy(double amount) {
    if (rush_.SpartaData) rush_.energy = std::min(rush_.SpartaData->acceptCond, rush_.energy + amount);
}

void Map::startRush() {
    rush_.currClock = 0;
    rush_.isPatternType = 1;
}

void Map::endRush() {
    rush_.isPatternType = 0;
    rush_.energy = 0;
}

void Map::bossDied() {
    outcome_.boosDie = true;
    if (rows_.isEndless || !rows_.data || rows_.data->worldcode.empty()) return;
    waves_.timeIndex = static_cast<int>(context_.db.script(rows_.data->worldcode).size()) + 1;
}

// The frame

void Map::update(double dt) {
    if (isPaused_) return;
    for (int layerNumber = 0; layerNumber < kLayerCount; ++layerNumber)
        updateLayer(static_cast<Layer>(layerNumber), dt);
    sweep();
}

void Map::updateLayer(Layer layer, double dt) {
    auto& objects = all_[index(layer)];
    const bool sorted = layer == Layer::monster || layer == Layer::summonbullet || layer == Layer::bullet;
    static const std::vector<const Actor*> kNone;
    const std::vector<const Actor*>& order = sorted ? sortByDepth(objects) : kNone;
    const int monsters = static_cast<int>(all_[index(Layer::monster)].size());
    // By index and up to the current end: objects added meanwhile are updated in the same pass.
    for (std::size_t position = 0; position < objects.size(); ++position) {
        if (position + kPrefetchAhead < order.size()) order[position + kPrefetchAhead]->prefetch();
        Actor* object = objects[position].get();
        if (!object) continue;
        const int place = static_cast<int>(position) + 1;
        if (layer == Layer::bullet)
            object->setZ(place + monsters);
        else if (sorted)
            object->setZ(zOrderOf(*object, place));
        object->update(dt);
    }
}

const std::vector<const Actor*>& Map::sortByDepth(std::vector<Handle<Actor>>& objects) const {
    // Plain keys side by side: comparing the objects themselves would chase pointers n log n times, and moving handles
    // while sorting costs more than moving each once at the end. Crossing paths leave too many pairs out of order for
    // an insertion into last frame's order to pay.
    thread_local std::vector<DepthKey> keys;
    thread_local std::vector<Handle<Actor>> sorted;
    thread_local std::vector<const Actor*> gathered;
    thread_local std::vector<const Actor*> order;
    keys.clear();
    gathered.resize(objects.size());
    for (std::size_t position = 0; position < objects.size(); ++position) {
        // Entries whose node has gone leave the layer here.
        if (const Actor* object = gathered[position] = objects[position].get())
            keys.push_back({object->scale().y, object->y(), object->actorIndex, static_cast<std::uint32_t>(position)});
    }
    sortDepthKeys(keys);
    order.clear();
    for (const DepthKey& key : keys) order.push_back(gathered[key.from]);
    if (keys.size() == objects.size() && std::ranges::is_sorted(keys, {}, &DepthKey::from)) return order;
    sorted.clear();
    for (const DepthKey& key : keys) sorted.push_back(std::move(objects[key.from]));
    objects.swap(sorted);
    return order;
}

int Map::zOrderOf(const Actor& object, int position) const {
    const Actor* parent = object.matrix();
    if (parent && parent->standing()) return parent->z() + object.class_.value_or(0);
    return object.class_.value_or(position);
}

void Map::sweep() {
    struct Noted {
        Layer layer;
        std::size_t position;
    };
    thread_local std::vector<Noted> noted;
    noted.clear();
    for (int layerNumber = 0; layerNumber < kLayerCount; ++layerNumber) {
        const auto layer = static_cast<Layer>(layerNumber);
        auto& objects = all_[index(layer)];
        for (std::size_t position = 0; position < objects.size(); ++position) {
            Actor* object = objects[position].get();
            if (!object || object->death)
                noted.push_back({layer, position});
            else
                updateGrid(*object);
        }
    }
    // Latest first; the entries stay until the end, so that positions hold while `die` adds objects.
    for (auto it = noted.rbegin(); it != noted.rend(); ++it) {
        Handle<Actor>& entry = all_[index(it->layer)][it->position];
        Actor* object = entry.get();
        entry.reset();
        if (!object) continue;
        if (it->layer == Layer::monster) {
            if (object->rowType() == kBossType)
                sweep_.Boss_Code = std::string(object->rowCode());
            else
                ++sweep_.Blame_Count;
        }
        object->removeFromGrid();
        object->die();
    }
    if (noted.empty()) return;
    // One pass a layer, where removing each from the middle would cost a pass each.
    for (auto& objects : all_) std::erase_if(objects, [](const Handle<Actor>& handle) { return !handle; });
}

void Map::pause(bool paused) {
    isPaused_ = paused;
    for (auto& objects : all_)
        for (std::size_t position = 0; position < objects.size(); ++position)
            if (Actor* object = objects[position].get()) object->pause(paused);
}

void Map::forEach(std::initializer_list<Layer> layers, bool skipTimed, ActorCallback call) {
    for (Layer layer : layers) {
        auto& objects = all_[index(layer)];
        for (std::size_t position = 0; position < objects.size(); ++position) {
            Actor* object = objects[position].get();
            if (!object || (skipTimed && object->rowType() == kTimedType)) continue;
            call(*object);
        }
    }
}

void Map::foibleAttack(Camp camp, ActorCallback call) {
    auto& units = all_[index(Layer::summonbullet)];
    for (std::size_t position = 0; position < units.size(); ++position) {
        Actor* unit = units[position].get();
        if (unit && unit->rowType() == kWeakPointType && unit->camp == camp) call(*unit);
    }
}

// Effects

void Map::addParticle(EffectSpec spec, Node* parent) {
    if (spec.file.empty()) return;
    auto& particles = (parent ? *parent : *this).add<Particles>(spec.file);
    particles.setZ(kEffectZ);
    particles.removeWhenFinished();
    if (spec.life) particles.setLifeVariance(*spec.life);
    if (spec.x || spec.y) particles.setPosition({spec.x.value_or(0), spec.y.value_or(0)});
    if (spec.callback) particles.add<ExitHook>(std::move(spec.callback));
}

void Map::addEffect(EffectSpec spec, Node* parent) {
    if (spec.file.empty()) return;
    if (!spec.file.ends_with(".xml")) return addParticle(std::move(spec), parent);
    effects_.play(parent ? *parent : *this, spec.file, {spec.x.value_or(0), spec.y.value_or(0)},
                  spec.z.value_or(kEffectZ), std::move(spec.callback));
}

Node& Map::addCoin(std::unique_ptr<Node> coin) {
    return adopt(std::move(coin));
}

// The grid

int Map::getXIndex(double x) const {
    return std::clamp(static_cast<int>(std::ceil(x / kGridSize)), 1, numX_);
}

int Map::getYIndex(double y) const {
    return std::clamp(static_cast<int>(std::ceil(y / kGridSize)), 1, numY_);
}

CellRange Map::calcGridNum(const ShapeBox& size) const {
    return {getXIndex(size.x - size.width), getXIndex(size.x + size.width), getYIndex(size.y - size.height),
            getYIndex(size.y + size.height)};
}

CellRange Map::calcGridNumWithRadius(const ShapeBox& size, double radius) const {
    return {getXIndex(size.x - radius), getXIndex(size.x + radius), getYIndex(size.y - radius),
            getYIndex(size.y + radius)};
}

void Map::updateGrid(Actor& object) {
    if (!object.isInGrid()) return;
    object.removeFromGrid();
    const CellRange range = calcGridNum(object.getSize());
    for (int column = range.firstColumn; column <= range.lastColumn; ++column)
        for (int row = range.firstRow; row <= range.lastRow; ++row) {
            const std::size_t cell = cellIndex(column, row);
            cells_[cell].push_back({&object, object.layer()});
            object.addGrid(static_cast<int>(cell));
        }
}

void Map::forget(int cell, Actor& object) {
    auto& entries = cells_[static_cast<std::size_t>(cell)];
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const CellEntry& entry) { return entry.object == &object; });
    if (found == entries.end()) return;
    *found = entries.back();
    entries.pop_back();
}

template <class Test>
bool Map::walk(Actor& querier, const CellRange& range, Layers layers, ActorFilter filter, ActorCallback callback,
               bool firstOnly, Test test) {
    const QueryLevel level;
    const std::uint64_t stamp = ++gQueryStamp;
    querier.queryFlag[level.level()] = stamp;
    for (int column = range.firstColumn; column <= range.lastColumn; ++column)
        for (int row = range.firstRow; row <= range.lastRow; ++row) {
            const std::size_t cell = cellIndex(column, row);
            // By index: a callback may register newcomers in this very cell.
            for (std::size_t entry = 0; entry < cells_[cell].size(); ++entry) {
                const CellEntry candidate = cells_[cell][entry];
                std::uint64_t& seen = candidate.object->queryFlag[level.level()];
                if (seen == stamp) continue;
                seen = stamp;
                if (!layers.has(candidate.layer)) continue;
                if (filter && !filter(*candidate.object)) continue;
                if (!test(*candidate.object)) continue;
                callback(*candidate.object);
                if (firstOnly) return true;
            }
        }
    return false;
}

void Map::queryObject(Actor& querier, ActorCallback callback, Layers layers, ActorFilter filter) {
    walk(querier, calcGridNum(querier.getSize()), layers, filter, callback, false,
         [&](const Actor& candidate) { return querier.isCollided(candidate); });
}

bool Map::queryObjectFirst(Actor& querier, ActorCallback callback, Layers layers, ActorFilter filter) {
    return walk(querier, calcGridNum(querier.getSize()), layers, filter, callback, true,
                [&](const Actor& candidate) { return querier.isCollided(candidate); });
}

void Map::queryObjectWithRadius(Actor& querier, double radius, ActorCallback callback, Layers layers,
                                ActorFilter filter) {
    walk(querier, calcGridNumWithRadius(querier.getSize(), radius), layers, filter, callback, false,
         [&](const Actor& candidate) { return querier.isCollidedWithRadius(candidate, radius); });
}

void Map::queryObjectWithRect(Actor& querier, const ShapeBox& rect, ActorCallback callback, Layers layers,
                              ActorFilter filter) {
    walk(querier, calcGridNum(rect), layers, filter, callback, false,
         [&](const Actor& candidate) { return candidate.isCollided(rect); });
}

}  // namespace ms::battle
