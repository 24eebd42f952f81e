#pragma once

#include "app/common/Panel.h"

namespace ms {

class MyApp;

namespace db {
struct Gun;
}

/// The welcome of a newly recruited general: his figure, then his name and stars, then his introduction, one after
/// another. A tap at any moment ends it.
class RecruitReveal final : public NodeOf<RecruitReveal, Panel> {
public:
    RecruitReveal(MyApp& app, const db::Gun& row);
};

}  // namespace ms
