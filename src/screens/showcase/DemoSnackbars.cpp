#include "screens/showcase/DemoSnackbars.h"

#include "framework/tasks/Timers.h"

namespace Korvid {
namespace {

// The texts put the visible time together as the samples always have, though the bar decides how long it stays.
constexpr int VisibleSeconds = 5;

QString SingleModeText() {
    return u"Single Mode - Visible for: "_s + QString::number(VisibleSeconds) + u" seconds"_s;
}

QString AllModeText() {
    return u"All Mode: "_s + QString::number(VisibleSeconds) + u" seconds"_s;
}

std::shared_ptr<TextButtonModel> NoOpAction() {
    return Make<TextButtonModel>(u"Action"_s, [] { return Task<>(); });
}

} // namespace

DemoSnackbars::DemoSnackbars(CancellationToken stop) {
    for (int index = 0; index < Count; ++index) {
        models_[index] = Make<SnackbarModel>();
        viewModels_[index] = Make<SnackbarViewModel>(models_[index]);
    }
    // The first, second and fifth stay until they are hidden; the third and fourth come and go.
    models_[0]->SetAutoHide(false);
    models_[1]->SetAutoHide(false);
    models_[4]->SetAutoHide(false);
    ShowFirstMessages();
    Detach(RunTimerAsync(std::move(stop)));
}

void DemoSnackbars::ShowFirstMessages() {
    models_[0]->ShowMessage(u"Full Size Message: Mode Single"_s, false);
    models_[1]->ShowMessage(u"Full Size Message: Mode Pair"_s, NoOpAction());
    models_[2]->ShowMessage(SingleModeText(), false);
    models_[3]->ShowMessage(u"All Mode - Visible for: "_s + QString::number(VisibleSeconds) + u" seconds"_s, false);
    models_[4]->ShowMessage(u"Small Size Message: Mode Single"_s, true);
}

void DemoSnackbars::Tick() {
    thread_.Check();
    models_[2]->ShowMessage(SingleModeText(), false);
    // Each pair message is followed by a single one, and the other way round.
    if (models_[3]->Mode() == SnackbarMessageMode::SingleMessage)
        models_[3]->ShowMessage(AllModeText(), NoOpAction());
    else
        models_[3]->ShowMessage(AllModeText(), false);
}

Task<> DemoSnackbars::RunTimerAsync(CancellationToken stop) {
    for (;;) {
        co_await Delay(TickInterval, stop);
        Tick();
    }
}

} // namespace Korvid
