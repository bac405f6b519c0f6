/*
 * Translates between the browser interface and the web-authentication broker. CoreAsync turns the
 * options into broker flags and waits for the broker's answer, and ResultOf maps that answer to a
 * BrowserResult. What the broker throws is not caught here.
 */
#include "screens/signin/web/WabBrowser.h"

#include "screens/signin/web/IWebAuthenticationBroker.h"

namespace Korvid {
namespace {

BrowserResult ResultOf(const WebAuthenticationResult& answer) {
    switch (answer.ResponseStatus) {
    case WebAuthenticationStatus::Success:
        return {.ResultType = BrowserResultType::Success, .Response = answer.ResponseData};
    case WebAuthenticationStatus::UserCancel:
        return {.ResultType = BrowserResultType::UserCancel};
    case WebAuthenticationStatus::ErrorHttp:
        // The status travels as text: 404 becomes the Error "404".
        return {.ResultType = BrowserResultType::HttpError, .Error = QString::number(answer.ResponseErrorDetail)};
    }
    // Reached only by a status outside the three cases, so an unexpected answer is a failure and
    // not an empty success.
    return {.ResultType = BrowserResultType::UnknownError, .Error = u"Invalid response from WebAuthenticationBroker"_s};
}

} // namespace

WabBrowser::WabBrowser(std::shared_ptr<IWebAuthenticationBroker> broker, bool useCorporateNetwork)
    : broker_(std::move(broker)), useCorporateNetwork_(useCorporateNetwork) {}

Task<BrowserResult> WabBrowser::CoreAsync(BrowserOptions options, bool silent, CancellationToken token) {
    WebAuthenticationOptions flags = WebAuthenticationOption::None;
    if (options.ResponseMode == BrowserResponseMode::FormPost)
        flags |= WebAuthenticationOption::UseHttpPost;
    if (useCorporateNetwork_)
        flags |= WebAuthenticationOption::UseCorporateNetwork;
    if (silent)
        flags |= WebAuthenticationOption::SilentMode;
    // Compared as text, as the broker writes its own address.
    const bool endsAtOwnCallback =
        options.EndUrl.toString(QUrl::FullyEncoded) == broker_->CallbackUri().toString(QUrl::FullyEncoded);
    // The end address is passed on only when it differs from the broker's own callback; otherwise
    // the overload without one is used. The three flags above are independent and may all be set
    // together.
    const WebAuthenticationResult answer =
        endsAtOwnCallback ? co_await broker_->AuthenticateAsync(flags, options.StartUrl, token)
                          : co_await broker_->AuthenticateAsync(flags, options.StartUrl, options.EndUrl, token);
    co_return ResultOf(answer);
}

} // namespace Korvid
