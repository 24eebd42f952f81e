#pragma once

#include "app/common/Panel.h"

namespace ms {

class Label;
class MyApp;
class Slider;

/// The music and effect volumes, heard at once as they are dragged and kept for the account when the panel closes.
class SettingsPanel final : public NodeOf<SettingsPanel, Panel> {
public:
    explicit SettingsPanel(MyApp& app);

private:
    void addVolume(const char* name, const char* caption, double y, double& volume);

    MyApp& app_;
};

}  // namespace ms
