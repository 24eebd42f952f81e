/*
 * Runs one update check behind a loading curtain and turns its answer into a login or a move to
 * the update scene. doUpdate raises the curtain and passes the manager's events to its callback;
 * onEvent is the shared rule for such a callback.
 */
#include "app/platform/UpdateCheck.h"

#include "app/core/MyApp.h"
#include "app/platform/Launcher.h"
#include "app/platform/UpdateManager.h"

namespace ms {
namespace {

constexpr double kHandOverSeconds = 0.2;

}  // namespace

UpdateCheck::UpdateCheck(MyApp& app) : app_(app) {}

UpdateCheck::~UpdateCheck() {
    closeWait();
}

void UpdateCheck::doUpdate(std::function<void(const UpdateNotice&)> onEvent) {
    startWait();
    // Each check replaces the manager, and with it the listener, of the one before.
    manager_ = std::make_unique<UpdateManager>(engine().files(), Launcher::running().updates());
    // The listener must be in place first: checkUpdate can answer before it returns, for instance
    // when there is no local manifest.
    manager_->setListener(std::move(onEvent));
    manager_->checkUpdate();
}

void UpdateCheck::startWait() {
    closeWait();
    wait_ = app_.showLoading({.alpha = 0});
}

void UpdateCheck::closeWait() {
    wait_.remove();
}

void UpdateCheck::skipToUpdataVersion() {
    app_.scene().after(kHandOverSeconds, [] { Launcher::running().showUpdate(false); });
}

void UpdateCheck::onEvent(UpdateCheck& check, const UpdateNotice& notice, const std::function<void()>& login) {
    if (notice.event == UpdateEvent::progression) return;
    check.closeWait();
    // Errors fall through as well: a failed manifest download leads to the update scene, not to
    // the login.
    if (notice.event == UpdateEvent::alreadyUpToDate || notice.event == UpdateEvent::updateFinished) return login();
    check.skipToUpdataVersion();
}

}  // namespace ms
