#include "ui/pages/frame/factory/ScriptPageViews.h"

#include "data/facades/IDataManager.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "navigation/IViewServices.h"
#include "navigation/pages/NavigationUriCustomizingError.h"
#include "packages/CustomizationPackageManager.h"
#include "sync/facades/ISynchronizationManager.h"
#include "ui/pages/frame/error/ErrorPageNavigationView.h"
#include "ui/pages/frame/factory/UiPageFactory.h"
#include "ui/pages/frame/host/CustomPageModel.h"
#include "ui/pages/frame/views/CustomPage.h"
#include "ui/pages/frame/views/CustomPageViewModel.h"

namespace Korvid {

namespace {

/// Every failure that reaches the page through a navigation has the one translated title. The user reads what went
/// wrong in words: the error's message is the description and what the caller said of it (such as "<location> thrown
/// an Exception.") the code line under it. A failure that only brought its error shows the general description and its
/// message as the code; one without an error describes itself with what the caller said.
std::shared_ptr<ErrorPageModel> ErrorPageModelOf(const QString& message, const std::optional<QString>& description,
                                                 const std::optional<QString>& code, std::exception_ptr error) {
    const QString title = Texts::General(u"ErrorTitle"_s);
    const QString general = Texts::General(u"ErrorDescription"_s);
    QStringList said;
    // The navigation's target carries the general texts where the caller said nothing.
    if (!message.isEmpty() && message != title)
        said.append(message);
    if (description && !description->isEmpty() && *description != general)
        said.append(*description);
    QString shownCode = code.value_or(QString());
    if (shownCode.isEmpty() && error) {
        const QString cause = MessageOf(error);
        if (said.isEmpty())
            return UiPageFactory::CreateErrorPageModel(title, general, cause, error);
        return UiPageFactory::CreateErrorPageModel(title, cause.isEmpty() ? general : cause, said.join(u'\n'), error);
    }
    return UiPageFactory::CreateErrorPageModel(title, said.isEmpty() ? general : said.join(u'\n'), std::move(shownCode),
                                               error);
}

std::shared_ptr<ErrorPageModel> ErrorPageModelForTarget(const NavigationUri& uri) {
    const auto details = NavigationUriCustomizingError::GetMessageDetails(uri);
    return ErrorPageModelOf(details.Message, details.Description, details.Code,
                            NavigationUriCustomizingError::GetException(uri));
}

std::shared_ptr<INavigationView> ErrorPageOf(const std::shared_ptr<ErrorPageModel>& model) {
    return std::make_shared<ErrorPageNavigationView>(Make<ErrorPageViewModel>(nullptr, model),
                                                     &ErrorPageModelForTarget);
}

} // namespace

ScriptPageViews::ScriptPageViews(Deferred<CustomizationPackageManager> packages, std::shared_ptr<IDataManager> data,
                                 std::shared_ptr<ISynchronizationManager> synchronization)
    : packages_(std::move(packages)), data_(std::move(data)), synchronization_(std::move(synchronization)) {}

Task<std::shared_ptr<INavigationView>> ScriptPageViews::GetViewAsync(NavigationUri uri, JsPageDescription page) {
    std::exception_ptr failure;
    std::shared_ptr<CustomPageModel> host;
    try {
        const PageServices services{.Data = data_, .Synchronization = synchronization_, .Packages = packages_()};
        host = co_await CustomPageModel::CreateAsync(std::move(page), services, std::move(uri));
        co_return Make<CustomPage>(Make<CustomPageViewModel>(host));
    } catch (...) {
        failure = std::current_exception();
    }
    // To the log with its cause, where a desktop application's standard output has no reader.
    Log::LogErrorException(failure, u"The script page could not be built"_s);
    // A host without a view is never closed by the navigation: close it here, so that its editing session does not
    // keep every later save.
    if (host) {
        try {
            co_await host->NotifyGetHiddenAsync(true);
        } catch (...) {
            Log::LogErrorException(std::current_exception(), u"Closing the page that could not be shown"_s);
        }
    }
    co_return ErrorPageOf(
        UiPageFactory::CreateErrorPageModel(Texts::General(u"ErrorPageTitlePage"_s), MessageOf(failure), {}, failure));
}

Task<std::shared_ptr<INavigationView>> ScriptPageViews::GetErrorPageAsync(QString title,
                                                                          std::optional<QString> description,
                                                                          std::optional<QString> code,
                                                                          std::exception_ptr error) {
    co_return ErrorPageOf(ErrorPageModelOf(title, description, code, std::move(error)));
}

} // namespace Korvid
