#include "screens/signin/web/CheckedBrowser.h"

#include "framework/errors/Exception.h"

namespace Korvid {
namespace {

bool IsBlank(const QUrl& address) {
    return address.toString().trimmed().isEmpty();
}

} // namespace

Task<BrowserResult> CheckedBrowser::InvokeAsync(BrowserOptions options, CancellationToken token) {
    thread_.Check();
    if (IsBlank(options.StartUrl))
        throw ArgumentException(u"Missing StartUrl"_s);
    if (IsBlank(options.EndUrl))
        throw ArgumentException(u"Missing EndUrl"_s);
    BrowserResult result = co_await GuardedCoreAsync(options, std::move(token));
    if (options.IsHidden && result.ResultType != BrowserResultType::Success)
        result.ResultType = BrowserResultType::Timeout;
    co_return result;
}

Task<BrowserResult> CheckedBrowser::GuardedCoreAsync(BrowserOptions options, CancellationToken token) {
    try {
        const bool silent = options.IsHidden;
        co_return co_await CoreAsync(std::move(options), silent, std::move(token));
    } catch (...) {
        co_return BrowserResult{.ResultType = BrowserResultType::UnknownError,
                                .Error = Describe(std::current_exception())};
    }
}

} // namespace Korvid
