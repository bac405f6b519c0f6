/*
 * Registers the loading overlay's view and cancels the running calls when the user asks for it.
 */
#include "ui/services/loading/WebServiceViewModel.h"

#include "foundation/async/CancellationExtensions.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(WebServiceViewModel, "Tambrel.Loading", "WebServiceAccessView");

void WebServiceViewModel::CancelImpl() {
    if (!source_)
        return;
    // Emptied before the cancellation, so that a repeated or nested call finds nothing left to
    // cancel.
    const CancellationSource source = *std::exchange(source_, std::nullopt);
    CancelWithStack(source);
}

} // namespace Korvid
