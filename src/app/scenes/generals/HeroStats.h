#pragma once

#include "app/common/Panel.h"

namespace ms {

class MyApp;
struct Hero;

/// A general's values in full, with what his items and talents add, and his skills. A tap anywhere closes it.
class HeroStats final : public NodeOf<HeroStats, Panel> {
public:
    HeroStats(MyApp& app, const Hero& hero);

private:
    void addLines(const Hero& hero);
    void addSkills(const Hero& hero);

    MyApp& app_;
};

}  // namespace ms
