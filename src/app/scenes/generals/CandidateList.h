#pragma once

#include <functional>
#include <vector>

#include "app/common/Panel.h"

namespace ms {

class MyApp;
struct EquipItem;

/// The items that may stand in one slot; a tap puts one on and closes the list.
class CandidateList final : public NodeOf<CandidateList, Panel> {
public:
    CandidateList(MyApp& app, const std::vector<const EquipItem*>& items, std::function<void(int itemIndex)> onPick);
};

}  // namespace ms
