#pragma once

#include "auth/browser/IAuthenticationBrowser.h"
#include "auth/browser/IBrowserService.h"
#include "platform/http/IHttpClient.h"

#include <memory>

namespace Korvid {

/// Stands in for a person at a browser: follows the identity provider's redirects over real HTTP and submits each of
/// its forms with the given fields and the form's hidden ones, until the provider redirects to the end address.
class FormFillingBrowser final : public IAuthenticationBrowser {
public:
    FormFillingBrowser(std::shared_ptr<IHttpClient> http, QList<std::pair<QString, QString>> fields)
        : Fields(std::move(fields)), http_(std::move(http)) {}

    Task<BrowserResult> InvokeAsync(BrowserOptions options, CancellationToken token) override;

    /// Where the sign-in ended, code and all.
    QString LastRedirect;
    int Visits = 0;
    /// Where each sign-in began.
    QList<QUrl> Starts;
    /// What the person types or chooses.
    QList<std::pair<QString, QString>> Fields;

private:
    std::shared_ptr<IHttpClient> http_;
};

/// Always supplies the one browser that it was given.
struct OneBrowser final : IBrowserService {
    explicit OneBrowser(std::shared_ptr<IAuthenticationBrowser> browser) : Browser(std::move(browser)) {}
    std::shared_ptr<IAuthenticationBrowser> GetBrowser() override { return Browser; }
    std::shared_ptr<IAuthenticationBrowser> Browser;
};

} // namespace Korvid
