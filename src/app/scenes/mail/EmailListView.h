#pragma once

#include "app/common/Panel.h"

namespace ms {

class DragList;
class Exchange;
class MyApp;
class Node;
struct MailEntry;

/// The player's mail, one row for each attachment, each taken alone or all at once when the bag has room.
class EmailListView final : public Panel {
public:
    static constexpr double kRowHeight = 144;
    static constexpr const char* kName = "mailPanel";

    explicit EmailListView(MyApp& app);

    /// Rebuilds every row from the record's mail.
    void updataEmailChild();

private:
    void addRow(const MailEntry& entry);
    void receive(const MailEntry& entry);
    void receiveAll();
    void showMore();
    void whenTaken(Exchange& exchange);

    MyApp& app_;
    Handle<DragList> list_;
    Handle<Node> more_;
};

/// Shows the panel over the running scene, with the mail that the record holds.
void showMail(MyApp& app);

}  // namespace ms
