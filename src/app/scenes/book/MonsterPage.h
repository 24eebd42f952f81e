#pragma once

#include "engine/scene/Node.h"

namespace ms {

class MyApp;
namespace db {
struct Introduction;
}

/// One page of the monster book: the monster's picture, name, description and traits, and the general who counters
/// it. A page whose stage gate is not passed yet stays an empty card.
class MonsterPage final : public NodeOf<MonsterPage> {
public:
    static constexpr Size kSize{1000, 390};

    MonsterPage(MyApp& app, const db::Introduction& entry);
};

}  // namespace ms
