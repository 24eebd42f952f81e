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

/// Asks for the mail and shows the panel when it arrives; `owner` holds the wait.
void openMail(MyApp& app, Node& owner);

}  // namespace ms
