/*
 * Routes a URI by the text before its first colon and passes it on whole, scheme included.
 */
#include "ui/shell/links/UriSchemeProvider.h"

#include "foundation/logging/Log.h"

namespace Korvid {

UriSchemeProvider::UriSchemeProvider(std::vector<std::shared_ptr<IUriSchemeProtocol>> protocols)
    : protocols_(std::move(protocols)) {}

bool UriSchemeProvider::StartProtocol(const QString& uri) {
    const qsizetype colon = uri.indexOf(u':');
    const QStringView scheme = colon < 0 ? QStringView() : QStringView(uri).left(colon);
    for (const auto& protocol : protocols_) {
        if (!scheme.isEmpty() && scheme.compare(protocol->Scheme(), Qt::CaseInsensitive) == 0) {
            protocol->Start(uri);
            return true;
        }
    }
    Log::LogInfo("No Uri Scheme Protocol found!");
    return false;
}

} // namespace Korvid
