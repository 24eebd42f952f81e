#pragma once

#include <functional>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace ms {

class Button;
class Label;
class MyApp;
namespace db {
struct TalentRow;
}

/// What the selected talent gives now and with one point more, what it still needs, and the way to learn it.
class TalentDetail final : public NodeOf<TalentDetail> {
public:
    static constexpr Size kSize{600, 170};

    TalentDetail(MyApp& app, std::function<void(const db::TalentRow&)> onLearn);

    /// Hides the bar for none.
    void show(const db::TalentRow* row);

private:
    MyApp& app_;
    const db::TalentRow* row_ = nullptr;
    Node& back_;
    Label& name_;
    Label& points_;
    Label& desc_;
    Label& now_;
    Label& next_;
    Node& arrow_;
    Label& need_;
    Button& learn_;
};

}  // namespace ms
