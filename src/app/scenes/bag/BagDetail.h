#pragma once

#include "app/db/Reward.h"
#include "engine/scene/Node.h"

namespace ms {

class MyApp;
struct EquipItem;

/// The bag's side panel: the tapped item's picture, name, properties or source, description, unit price and, for
/// gear that advances, what advancing costs. Empty, it holds only the icon plate.
class BagDetail final : public NodeOf<BagDetail> {
public:
    static constexpr Size kSize{420, 560};

    explicit BagDetail(MyApp& app);

    void clear();
    void show(const EquipItem& item);
    void show(const Reward& material);

private:
    /// The picture, name, description and price; false for an unknown item.
    bool addCard(const Reward& item, const EquipItem* owned = nullptr);
    void addAdvance(const std::string& code);

    MyApp& app_;
    Node& content_;
};

}  // namespace ms
