#pragma once

#include "app/common/Panel.h"

namespace ms {

class MyApp;

namespace db {
struct Arena;
}

/// The lobby's rules: the player's rank, the ranking reward that rank earns, and the arena's rules text.
class ArenaRulesPanel : public NodeOf<ArenaRulesPanel, Panel> {
public:
    static constexpr Size kSize{429, 596};
    static constexpr Size kTextSize{340, 360};
    static constexpr int kFontSize = 20;

    ArenaRulesPanel(MyApp& app, const db::Arena& arena, int rank);

private:
    void addRewards(MyApp& app, const db::Arena& arena, int rank, double y);
    void addText(const std::string& text, double top);
};

}  // namespace ms
