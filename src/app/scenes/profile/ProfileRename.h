#pragma once

#include "app/common/Panel.h"

namespace ms {

class MyApp;
class TextBox;

/// Renames the player from the profile. The first change is free; after it the price stands on the dialog.
class ProfileRename final : public NodeOf<ProfileRename, Panel> {
public:
    ProfileRename(MyApp& app, int isFirst);

private:
    void modify();

    MyApp& app_;
    int isFirst_;
    Handle<TextBox> input_;
};

}  // namespace ms
