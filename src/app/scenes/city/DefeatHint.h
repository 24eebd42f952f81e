#pragma once

#include <functional>

#include "app/common/Panel.h"

namespace ms {

class MyApp;

/// After a lost battle: a word on getting stronger, and shortcuts to the generals, the soul summoning and the
/// exchange shop, each usable only once its feature is open.
class DefeatHint final : public NodeOf<DefeatHint, Panel> {
public:
    explicit DefeatHint(MyApp& app);

    /// In a frameless dialog of its own with the dialog's close button.
    static void show(MyApp& app, const ModalOptions& layer);

    /// Whether any of its shortcuts, or the mothership, is open; otherwise it is not shown.
    static bool isUseful(const MyApp& app);

private:
    void addShortcut(const std::string& name, double x, bool usable, const char* sound, std::function<void()> action);

    MyApp& app_;
};

}  // namespace ms
