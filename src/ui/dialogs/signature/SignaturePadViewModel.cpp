/*
 * Holds the state of a signature dialog and carries out its commands on the page. SendAsync
 * fetches the drawing, lets the caller's acceptance step take it, stores it and closes;
 * CancelAsync and CloseAsync close without it and do nothing while that step runs. The results
 * stay in the public fields, which the provider reads after the dialog has ended.
 */
#include "ui/dialogs/signature/SignaturePadViewModel.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "navigation/IViewServices.h"

namespace Korvid {

// The page must be set and alive whenever a command needs it; otherwise this throws instead of
// returning null.
std::shared_ptr<ISignaturePadView> SignaturePadViewModel::View() const {
    auto view = view_.lock();
    if (!view)
        throw InvalidOperationException(u"The signature pad has no page."_s);
    return view;
}

void SignaturePadViewModel::SetAcceptType(SignaturePadAcceptType type) {
    const bool send = type == SignaturePadAcceptType::Send;
    sendMode_ = send;
    useMode_ = !send;
    SetTitleBarCommands({Make<TitleBarButton>(u"rubber"_s, ClearCommand()),
                         Make<TitleBarButton>(send ? u"send"_s : u"done"_s, SendCommand())});
}

void SignaturePadViewModel::Clear() {
    if (!ButtonsActive())
        return;
    View()->Clear();
    SetButtonsActive(false);
}

Task<> SignaturePadViewModel::SendAsync() {
    if (!ButtonsActive())
        co_return;
    const auto self = Shared(this);
    const auto view = View();
    IsCancelled = false;
    const QString drawing = co_await view->GetDataAsync();
    // A null drawing skips the acceptance step, and the dialog then closes with a null Signature.
    if (accept_ && !drawing.isNull()) {
        std::exception_ptr failure;
        SetIsAccepting(true);
        try {
            co_await accept_(drawing);
        } catch (...) {
            // Kept for later because C++ allows no co_await inside a catch block, and the alert
            // has to be awaited.
            failure = std::current_exception();
        }
        // Lowered on success and failure alike; left set, it would keep CancelAsync and CloseAsync
        // from ever closing the dialog.
        SetIsAccepting(false);
        if (failure) {
            // Nothing of the drawing was kept, and it stays on the pad: Done takes it again, Close leaves it.
            Log::LogErrorException(failure, u"The signature could not be saved."_s);
            co_await Service::ViewServices->ShowAlertAsync(Texts::General(u"SignaturePad_SaveFailed"_s),
                                                           MessageOf(failure), Texts::General(u"Ok"_s));
            co_return;
        }
    }
    // Set before closing, since the end of the dialog lets the provider read it.
    Signature = drawing;
    co_await view->CloseDialogAsync();
}

Task<> SignaturePadViewModel::CancelAsync() {
    if (IsAccepting())
        co_return;
    const auto self = Shared(this);
    // This mark is the only difference from CloseAsync.
    IsCancelled = true;
    co_await View()->CloseDialogAsync();
}

Task<> SignaturePadViewModel::CloseAsync() {
    if (IsAccepting())
        co_return;
    const auto self = Shared(this);
    co_await View()->CloseDialogAsync();
}

} // namespace Korvid
