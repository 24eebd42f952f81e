#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/common/Panel.h"
#include "app/user/Loadout.h"

namespace ms {

class MyApp;
namespace db {
struct GunSkill;
}

/// The success popup of a star-up or a class advance: the general before and after, with his seat bonus and main
/// values side by side. Closing it runs `onClosed`.
class GrowthPopup final : public NodeOf<GrowthPopup, Panel> {
public:
    enum class Kind { star, grade };

    static constexpr ModalOptions kLayer{.alpha = 157, .z = 100, .pop = false};

    GrowthPopup(MyApp& app, Kind kind, const Fighter& before, const Fighter& after);

private:
    std::vector<std::string> starValues(const Fighter& general) const;
    std::vector<std::string> classValues(const Fighter& general) const;
    void addColumn(const std::vector<std::string>& values, double x, Color color);
    void addPlus(const Fighter& after);
    void addSkillNote(const Fighter& after);
    void addSkillLine(const std::string& title, const db::GunSkill& row, bool locked);

    MyApp& app_;
};

}  // namespace ms
