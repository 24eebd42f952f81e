/*
 * Runs one link through login and play. A timer polls it every frame; an arriving message first
 * strikes the pending wait, then goes to the login road or, once in `SERVER_LOGIC`, to the
 * session's own handling, the application and the waiting callbacks. Requests leave through
 * `transmit`, which treats a missing link as a net error. Net errors, a refused gate login and
 * leaving the queue all end in `reset`, which takes link, login, wait and exchanges down together.
 */
#include "app/core/Session.h"

#include <algorithm>
#include <utility>

#include "app/common/Dialog.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/net/messages/Login.h"
#include "app/net/messages/System.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

constexpr ModalOptions kReplyCurtain{.alpha = 64, .z = 999};
constexpr ModalOptions kBreakLayer{.alpha = 128};
constexpr int kServerTextSize = 30;

}  // namespace

Session::Session(MyApp& app) : app_(app), net_(engine().clock(), *this), road_(app, *this) {
    // `poll_` is the last member and so destroyed first, before the net and the exchanges that its
    // callback uses. Polling comes before `update`, so a reply that is already here is matched
    // before the exchanges age.
    poll_ = engine().everyFrame([this](double dt) {
        net_.poll();
        exchanges_.update(dt);
    });
}

Exchange& Session::send(const Message& message) {
    // Sent before the exchange is opened: without a link, `transmit` resets and abandons the open
    // exchanges, and this one must come after that to run into its own timeout.
    transmit(message);
    return exchanges_.open(message, {});
}

Exchange& Session::send(const Message& message, const WaitSpec& wait) {
    // `transmit` stands first so that the request goes out even while another wait is pending;
    // only the curtain and its timer are skipped then.
    if (transmit(message) && !wait_) {
        wait_ = Wait{message.id(), wait.ret, app_.showLoading(kReplyCurtain),
                     engine().after(wait.timeout.count(), [this] { onTimeout(); })};
    }
    return exchanges_.open(message, wait);
}

bool Session::transmit(const Message& message) {
    if (!net_.isConnect()) {
        onNetError("no connect");
        return false;
    }
    net_.send(message);
    return true;
}

void Session::strike(const Message& message) {
    if (!wait_) return;
    std::vector<MsgID>& awaited = wait_->awaited;
    // Strikes one entry for each message, so an ID that is named twice needs two messages.
    if (const auto first = std::ranges::find(awaited, message.id()); first != awaited.end()) awaited.erase(first);
    // A refusal that is not itself awaited leaves the curtain to its timer.
    const auto result = message.as<msg::OperateResult>();
    if (result && !result->succeeded() && result->wMsgID == wait_->request) wait_->refused = true;
    if (awaited.empty()) endWait();
}

void Session::onTimeout() {
    // Copied out first, since `endWait` destroys the wait that holds them.
    const MsgID request = wait_->request;
    const bool refused = wait_->refused;
    endWait();
    if (timeoutObserver_ && !refused) timeoutObserver_(request);
}

void Session::endWait() {
    if (wait_) wait_->curtain.remove();
    wait_.reset();
}

void Session::onRecv(const Message& message) {
    // Struck first, so that a handler can start the next wait.
    strike(message);
    // During login nothing is matched against the exchanges, and neither the application nor the
    // scene hears the message.
    if (serverState_ == ServerState::SERVER_LOGIN) return road_.onRecvServerLogin(message);

    // Matched before the handlers run, so that a request they send is not taken as answered by
    // this same message.
    const Exchanges::Match due = exchanges_.match(message);
    engine().guard([&] { onRecvServerLogic(message); });
    engine().guard([&] { app_.onMsg(message, due.answered ? &*due.answered : nullptr); });
    Exchanges::run(due.callbacks, message);
}

void Session::onRecvServerLogic(const Message& message) {
    // Goes straight to the net, since an echo needs no exchange that waits for a reply.
    if (message.is<msg::HeartBeat>()) net_.send(msg::HeartBeat{});
    // Only noted here; `breakShow` uses it to word the dialog when the link breaks.
    if (message.is<msg::RepeatLoginOffline>()) gotKicked_ = true;
    if (const auto result = message.as<msg::OperateResult>()) operateResult(*result);
    if (const auto queue = message.as<msg::QueuePosition>()) queuePosition(queue->position);
}

void Session::operateResult(const msg::OperateResult& result) {
    logLine("result of {:X}: {} {}", numberOf(result.wMsgID), result.byType, result.dwParam);
    // Only ends the session; the dialog with the reason still follows below.
    if (result.wMsgID == MsgID::NOTICE_GATE_LOGIN && !result.succeeded()) reset();

    // The screens offer to buy energy themselves.
    if (result.resMst.ret == FailType::GAS_IS_ZERO) return;
    if (!result.resMst.msg.empty()) {
        // The scene is looked up when the dialog closes, so the one current by then hears the
        // result. Only a text from the server is reported this way, not the built-in one.
        const auto closed = [this, result](int tag) { app_.scene().onOperateResult(result, tag); };
        app_.showDialog({.text = result.resMst.msg, .size = kServerTextSize, .listener = closed});
    } else if (const std::string_view text = FailTypeStr(result.resMst.ret); !text.empty()) {
        app_.showDialog({.text = std::string(text), .size = kServerTextSize});
    }
}

void Session::queuePosition(int position) {
    const std::string text = fmt::format("你当前的排队位置为：{}", position);
    // While the dialog is open, a new position only changes its text, so the updates do not pile
    // up dialogs.
    if (queueDialog_) return queueLabel_->setText(text);

    auto label = std::make_unique<Label>(text, style::body.sized(kServerTextSize));
    queueLabel_ = *label;
    const DialogButton cancel{
        .normal = "data/common/cancel.png", .pressed = "data/common/cancel_down.png", .name = "cancel"};
    const auto leaveQueue = [this](int) {
        queueDialog_.reset();
        reset();
    };
    queueDialog_ = app_.showDialog({.content = std::move(label), .buttons = {cancel}, .listener = leaveQueue});
}

void Session::onNetError(const std::string& text) {
    // Comes first, so that the state is back at `SERVER_LOGIN` before the dialog can lead to the
    // login scene.
    reset();
    breakShow(text);
}

void Session::reset() {
    net_.disconnect();
    // A connection still being tried would log in behind the dialog that sends the player back to the login.
    road_.cancel();
    endWait();
    exchanges_.abandon();
    app_.record().stopEnergyTimer();
    serverState_ = ServerState::SERVER_LOGIN;
}

void Session::breakShow(const std::string& text) {
    // Cleared even when a dialog is already open, or a later, ordinary break would be told as a
    // login from elsewhere.
    const bool kicked = std::exchange(gotKicked_, false);
    // Every request that a screen still sends ends up here.
    if (breakDialog_) return;
    breakDialog_ = app_.showDialog(
        {.text = kicked ? "该帐号在其它地方登录，请尝试重新登录！" : text + "，网络已断开，请尝试重新登录！",
         .listener = [this](int) { app_.enterScene("LoginScene"); },
         .closeButton = !kicked},
        kBreakLayer);
}

}  // namespace ms
