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
    /// What each screen's welcome shows: its lights and where they play, and whether his stars come with his name.
    struct Look {
        const char* burst;
        const char* backdrop;
        Vec2 lightsAt;
        bool stars;
    };
    /// The recruit hall's: the lights where the general will stand, with his stars.
    static const Look kHall;
    /// The hero event's: its own lights at the centre, no stars.
    static const Look kHeroEvent;

    RecruitReveal(MyApp& app, const db::Gun& row, const Look& look = kHall);
};

}  // namespace ms
