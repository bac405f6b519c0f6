#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/controls/snackbar/SnackbarViewModel.h"

#include <array>

namespace Korvid {

/// The five snackbar samples of the showcase. Each shows its first message at once; a timer then shows the third
/// sample's message again at every tick, and the fourth's alternately with and without an action button, until
/// `stop` is cancelled or the samples go. UI thread, on the injected timers.
class DemoSnackbars final : public LifetimeBound {
public:
    static constexpr std::chrono::milliseconds TickInterval{6000};
    static constexpr int Count = 5;

    explicit DemoSnackbars(CancellationToken stop);

    /// `number` from 1 to 5.
    const std::shared_ptr<SnackbarViewModel>& Snackbar(int number) const {
        thread_.Check();
        return viewModels_.at(number - 1);
    }

private:
    void ShowFirstMessages();
    void Tick();
    Task<> RunTimerAsync(CancellationToken stop);

    std::array<std::shared_ptr<SnackbarModel>, Count> models_;
    std::array<std::shared_ptr<SnackbarViewModel>, Count> viewModels_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
