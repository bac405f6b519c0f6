#include "ui/dialogs/signature/SignaturePadViewModel.h"

#include "framework/errors/Exception.h"

namespace Korvid {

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
    Signature = co_await view->GetDataAsync();
    co_await view->CloseDialogAsync();
}

Task<> SignaturePadViewModel::CancelAsync() {
    IsCancelled = true;
    return View()->CloseDialogAsync();
}

Task<> SignaturePadViewModel::CloseAsync() {
    return View()->CloseDialogAsync();
}

} // namespace Korvid
