#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/tasks/Cancellation.h"
#include "ui/theme/overlays/PopupViewModel.h"

namespace Korvid {

/// The loading overlay over running web-service calls. Only its Cancel button ends anything: a click beside it or
/// the back button leaves it open. Belongs to the UI thread.
class WebServiceViewModel : public PopupViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The spinner turns until the overlay has been shown for its minimum time, and then stands still under the
    /// Cancel button that has come in meanwhile.
    STORED_PROPERTY(bool, IsSpinning, true)

public:
    /// Cancel cancels `source`.
    explicit WebServiceViewModel(CancellationSource source) : source_(std::move(source)) {}

    /// Cancels the calls once. The overlay stays until the calls have ended and it is closed.
    VIEW_INVOKABLE(void, Cancel, (), CancelImpl())
    void CancelImpl();

    void OnBackgroundClickedImpl() override {}
    /// Consumed, so that the page beneath does not go back while its calls run.
    bool HandleBackButtonImpl() override { return true; }

private:
    std::optional<CancellationSource> source_;
};

} // namespace Korvid
