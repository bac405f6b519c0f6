#pragma once

#include "framework/tasks/Executor.h"
#include "support/navigation/FakeViewServices.h"

namespace Korvid {

/// Records what would have been shown, and runs the work for the UI thread there, as the real view services do.
class UiThreadViewServices : public FakeViewServices {
protected:
    void BeginRunWorkOnUiThread(Work work) override { Detach(RunWorkOnUiThreadAsync(std::move(work))); }
    Task<> RunWorkOnUiThreadAsync(Work work) override {
        return Executor::Ui()->InvokeAsync([work = std::move(work)]() mutable { return work(); });
    }
};

} // namespace Korvid
