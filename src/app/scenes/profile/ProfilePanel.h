#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace ms {

class ChangeIcon;
class Label;
class MyApp;

/// How large the head is drawn, and how far above its place.
struct HeadLook {
    double scale = 1;
    double raise = 0;
};

/// The player at a glance, in the corner of the talent screen: head, name, level, combat power, experience and
/// VIP level, with the ways to rename and to pick another head.
class ProfilePanel final : public NodeOf<ProfilePanel> {
public:
    static constexpr Size kSize{540, 180};

    explicit ProfilePanel(MyApp& app);

    /// Redraws the name, level and power from the record.
    void refresh();
    /// The server has answered the save of the head that the picker chose.
    void headSaved();

private:
    void addHead(const HeadLook& look = {});
    void addExperience();
    void openPicker();

    MyApp& app_;
    Handle<Node> head_;
    Handle<Label> name_;
    Handle<Label> level_;
    Handle<Label> power_;
    Handle<ChangeIcon> picker_;
    std::string chosen_;
};

}  // namespace ms
