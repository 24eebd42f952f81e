#pragma once

#include <functional>
#include <vector>

#include "app/common/Panel.h"

namespace ms {

class HeroBag;
class Label;
class MyApp;

/// The gold mine's picker: every general, those in the mine ticked, with the output of the ticked ones. OK hands
/// back the ticked generals; closing keeps the mine as it was.
class HeroSelect final : public NodeOf<HeroSelect, Panel> {
public:
    using Chosen = std::function<void(const std::vector<int>& heroIndices)>;

    HeroSelect(MyApp& app, const std::vector<int>& dispatched, Chosen onOk);

private:
    void picked(int heroIndex, bool marked);
    void showOutput();

    MyApp& app_;
    Chosen onOk_;
    std::vector<int> ticked_;
    Handle<Label> goldText_;
};

}  // namespace ms
