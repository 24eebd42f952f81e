#pragma once

#include <functional>
#include <string>

#include "app/common/Panel.h"

namespace ms {

class DragList;
class MyApp;

/// The grid of every general's portrait, from which players who did not come by a social network pick their head.
/// A tap saves the portrait on the server; the host adopts it when the server agrees.
class ChangeIcon final : public NodeOf<ChangeIcon, Panel> {
public:
    static constexpr int kColumns = 5;

    ChangeIcon(MyApp& app, std::function<void(const std::string& portrait)> onPicked);

private:
    void addCell(const std::string& portrait);
    void pick(const std::string& portrait);
    void setArrow();

    MyApp& app_;
    std::function<void(const std::string&)> onPicked_;
    Handle<DragList> list_;
    Handle<Node> arrow_;
};

}  // namespace ms
