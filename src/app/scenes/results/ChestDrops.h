#pragma once

#include "app/db/Reward.h"
#include "app/net/messages/Records.h"
#include "engine/scene/Node.h"

namespace ms {

class Database;
class MyApp;

/// Shows what the result chests hold. It keeps a list for each chest, from a local roll until the server tells the
/// real contents, and lays one chest's items out around a point when that chest opens.
class ChestDrops : public NodeOf<ChestDrops> {
public:
    static constexpr int kZ = 101;
    static constexpr std::size_t kMostItems = 6;

    explicit ChestDrops(MyApp& app);

    /// Chests count from 1.
    void reset(std::vector<std::vector<GoodsCount>> chests) { chests_ = std::move(chests); }
    void reset(const std::vector<std::vector<Reward>>& chests);
    /// What the server says a chest, counted from 0, holds.
    void replace(int chest, const std::vector<GoodsCount>& goods);
    const std::vector<GoodsCount>* chest(int number) const;

    /// With glow for a chest that has just opened. Returns the container, empty for a chest without a list.
    Node& build(int number, Vec2 place, bool glow);

private:
    MyApp& app_;
    std::vector<std::vector<GoodsCount>> chests_;
};

/// One chest entry's icon: a currency's big picture with its amount, or an item in its frame. An id that no row
/// holds is the bare frame.
std::unique_ptr<Node> drawChestItem(const Database& database, const GoodsCount& entry);

/// Where the items of a chest stand around its centre, by how many there are.
std::vector<Vec2> dropSlots(std::size_t count);

}  // namespace ms
