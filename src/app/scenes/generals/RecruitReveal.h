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
    /// The hero event's welcome names him without his stars.
    enum class Stars { shown, hidden };

    RecruitReveal(MyApp& app, const db::Gun& row, Stars stars = Stars::shown);
};

}  // namespace ms
