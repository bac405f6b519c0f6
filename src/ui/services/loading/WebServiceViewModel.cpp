#include "ui/services/loading/WebServiceViewModel.h"

#include "foundation/logging/Log.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(WebServiceViewModel, "Tambrel.Loading", "WebServiceAccessView");

void WebServiceViewModel::CancelImpl() {
    if (!source_)
        return;
    const CancellationSource source = *std::exchange(source_, std::nullopt);
    Log::LogTrace("Cancellation of the web-service calls triggered by the user");
    source.Cancel();
}

} // namespace Korvid
