/*
 * Shows one message at a time until a timer, its button, a newer message or `HideMessage` ends it.
 * Both `ShowMessageAsync` forms set up the layout and then go through `DisplayAsync`, which
 * completes the former message's task, publishes the new text and starts a new timer. `display_`
 * and `timer_` belong to the current message and are emptied as they end, so ending twice does
 * nothing.
 */
#include "ui/controls/snackbar/SnackbarModel.h"

#include "foundation/async/CancellationExtensions.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/Timers.h"

namespace Korvid {

using namespace std::chrono_literals;

namespace {

bool autoHideByDefault = true;

} // namespace

SnackbarModel::SnackbarModel()
    : SnackbarModel([](std::chrono::milliseconds time, CancellationToken token) { return Delay(time, token); }) {}

SnackbarModel::SnackbarModel(Waiting waiting) : waiting_(std::move(waiting)), autoHide_(autoHideByDefault) {}

void SnackbarModel::SetAutoHideByDefault(bool autoHide) {
    autoHideByDefault = autoHide;
}

SnackbarModel::~SnackbarModel() {
    // The detached wait may outlive this object; its cancelled token keeps it from calling
    // `HideMessage` then.
    StopTimer();
    EndDisplay();
}

Task<> SnackbarModel::ShowMessageAsync(QString message, bool smallSize) {
    // Drops the former button's subscription, so that its action, if still running, cannot hide
    // this message.
    actionPerformed_ = {};
    SetMode(SnackbarMessageMode::SingleMessage);
    SetSmallSize(smallSize);
    return DisplayAsync(std::move(message));
}

Task<> SnackbarModel::ShowMessageAsync(QString message, std::shared_ptr<TextButtonModel> action) {
    // This is no coroutine, so the exception reaches the caller at once, also through
    // `ShowMessage`, and the message on display stays as it was.
    if (!action)
        throw ArgumentException(u"A pair message needs an action."_s);
    actionPerformed_ = action->ActionPerformed.Subscribe([this] { HideMessage(); });
    SetAction(std::move(action));
    SetSmallSize(false);
    SetMode(SnackbarMessageMode::PairMessage);
    return DisplayAsync(std::move(message));
}

void SnackbarModel::ShowMessage(QString message, bool smallSize) {
    Detach(ShowMessageAsync(std::move(message), smallSize));
}

void SnackbarModel::ShowMessage(QString message, std::shared_ptr<TextButtonModel> action) {
    Detach(ShowMessageAsync(std::move(message), std::move(action)));
}

void SnackbarModel::HideMessage() {
    actionPerformed_ = {};
    StopTimer();
    SetIsVisible(false);
    EndDisplay();
}

std::chrono::milliseconds SnackbarModel::TimeVisible() const {
    const qsizetype characters = !Text().isNull() ? Text().size() : Action() ? 1000 : 0;
    // 6000 characters give 6 seconds; 50 characters, or a null text with or without an action, are
    // raised to 4.
    return std::chrono::milliseconds(std::clamp<qsizetype>(characters, 4000, 10000));
}

Task<> SnackbarModel::DisplayAsync(QString message) {
    EndDisplay();
    const TaskCompletionSource<> display;
    display_ = display;
    SetText(std::move(message));
    SetIsVisible(true);
    StopTimer();
    if (autoHide_) {
        timer_.emplace();
        timerLog_ = RegisterWithIdentifier(timer_->Token(), u"SnackbarModel"_s);
        Detach(HideAfterVisibleTimeAsync(timer_->Token()));
    }
    return display.GetTask();
}

Task<> SnackbarModel::HideAfterVisibleTimeAsync(CancellationToken token) {
    co_await waiting_(TimeVisible(), token);
    // Checked even when the wait ends normally: after a cancellation, a newer message may be on
    // display.
    if (!token.IsCancellationRequested())
        HideMessage();
}

void SnackbarModel::StopTimer() {
    if (const auto timer = std::exchange(timer_, std::nullopt))
        CancelWithStack(*timer);
    timerLog_ = {};
}

void SnackbarModel::EndDisplay() {
    if (const auto display = std::exchange(display_, std::nullopt))
        display->TrySetCompleted();
}

} // namespace Korvid
