#pragma once

#include "app/common/Panel.h"

namespace ms {

class MainScene;
class MyApp;
class TextBox;

/// The city asks a new player for a name, with a die that makes one up. Only the first change is free.
class RenameDialog final : public NodeOf<RenameDialog, Panel> {
public:
    RenameDialog(MainScene& host, int isFirst);

private:
    void rollDice();
    void modify();
    void closeTapped() override;
    /// The tutorial goes on from the naming, however the dialog closes.
    void done();

    MainScene& host_;
    MyApp& app_;
    int isFirst_;
    Handle<TextBox> input_;
};

}  // namespace ms
