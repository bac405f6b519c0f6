#include "platform/desktop/SystemBrowser.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "platform/desktop/ILauncher.h"

namespace Korvid {

Task<> SystemBrowser::OpenAsync(QUrl address) {
    // The message leaves the address out: it often carries a code that signs the user in.
    if (!co_await launcher_->OpenAsync(address))
        throw IOException(Format("No application opens '{}:' addresses.", address.scheme()));
}

} // namespace Korvid
