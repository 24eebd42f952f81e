#pragma once

#include "app/common/Panel.h"
#include "app/core/ServerTable.h"

namespace ms {

class DragList;
class MyApp;

namespace ui {
class PushButton;
}

/// Lets the player choose a server, and a role where the account has several on it. The first tab shows the
/// player's own servers; each further tab shows a zone of ten.
class ServerPicker final : public Panel {
public:
    ServerPicker(MyApp& app, ServerTable table);

private:
    void addTabs();
    void addLegend();
    void showTab(int tab);
    void showOwnServers();
    void showZone(int zone);
    void addTile(DragList& list, const ServerEntry& server, const std::string& name);
    void pick(const ServerEntry& server);

    MyApp& app_;
    const ServerTable table_;
    std::vector<Handle<ui::PushButton>> tabs_;
    Handle<Node> page_;
};

}  // namespace ms
