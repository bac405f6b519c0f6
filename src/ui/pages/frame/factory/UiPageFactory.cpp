/*
 * Looks up page kinds and view-models in PageKindRegistry and falls back to an ErrorPageModel
 * where a row is missing. GetModel makes the model and GetPageViewModel later wraps it, while
 * IsSamePageType lets the host decide between updating its current model and asking for a new one.
 * Each error model made here is first reported through TrackException, so the event counts models
 * made.
 */
#include "ui/pages/frame/factory/UiPageFactory.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/telemetry/ITelemetryManager.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/support/TypeName.h"
#include "ui/pages/frame/ICustomPageModel.h"
#include "ui/pages/frame/error/ErrorPageModel.h"
#include "ui/pages/frame/factory/PageKindRegistry.h"

#include <typeinfo>

namespace Korvid {

namespace {

/// Reports that an error page is shown, with the kind of error that led to it.
void TrackException(const std::exception_ptr& error) {
    QString kind = u"none"_s;
    if (error) {
        // An exception_ptr reveals its type only by being rethrown; catching by reference keeps
        // the thrown class for typeid. Null stays "none", and anything not derived from
        // std::exception becomes "unknown".
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            kind = FullTypeName(typeid(failure));
        } catch (...) {
            kind = u"unknown"_s;
        }
    }
    // Without telemetry the error page still shows: a failure to report it must not take its place.
    if (Service::Telemetry.IsSet())
        Service::Telemetry->TrackEvent(u"ErrorPage shown"_s, {{u"Exception"_s, kind}});
}

} // namespace

std::shared_ptr<IBasePageModel> UiPageFactory::GetModel(const QString& pageType, JsObjectPtr intrinsicPageStructure,
                                                        const std::shared_ptr<ICustomPageModel>& host,
                                                        const NavigationUri& navigationUri) {
    if (const auto* kind = PageKindRegistry::KindFor(pageType)) {
        auto model = kind->Create(intrinsicPageStructure, navigationUri);
        // Set before the model is returned, because the host runs the first UpdateAsync before its
        // own SetModel sets this again.
        model->SetCustomPageModel(host);
        return model;
    }
    const QString message =
        u"View type '"_s + Excerpt(pageType) + u"' is currently not supported by the customizing engine."_s;
    const auto error = std::make_exception_ptr(PageTypeException(message, Excerpt(navigationUri.ToString())));
    Log::LogErrorException(error, message);
    return CreateErrorPageModel(Texts::General(u"ErrorPageTitlePage"_s), message, {}, error);
}

std::shared_ptr<IBasePageModel> UiPageFactory::GetErrorPageModel(const std::exception_ptr& error) {
    TrackException(error);
    // Built directly, not through CreateErrorPageModel, which would report the same error a second
    // time.
    auto model = Make<ErrorPageModel>(Texts::General(u"ErrorTitle"_s), Texts::General(u"ErrorDescription"_s),
                                      MessageOf(error), Log::ToStringIncludingInnerExceptions(error));
    return model;
}

std::shared_ptr<ErrorPageModel> UiPageFactory::CreateErrorPageModel(QString title, QString description, QString code,
                                                                    const std::exception_ptr& error) {
    TrackException(error);
    return Make<ErrorPageModel>(std::move(title), std::move(description), std::move(code),
                                error ? Log::ToStringIncludingInnerExceptions(error) : u"<stack trace unavailable>"_s);
}

bool UiPageFactory::IsSamePageType(const QString& pageType, const std::shared_ptr<IBasePageModel>& model) const {
    const auto* kind = PageKindRegistry::KindFor(pageType);
    // False while the host has no model yet, and for an unregistered type, so each update with
    // such a type makes a new error page through GetModel.
    return kind && model && kind->Is(*model);
}

std::shared_ptr<ObservableObject> UiPageFactory::GetPageViewModel(const std::shared_ptr<ObservableObject>& owner,
                                                                  const std::shared_ptr<IBasePageModel>& model) {
    if (!model)
        return nullptr;
    if (const auto* create = PageKindRegistry::ViewModelFor(*model))
        return (*create)(owner, model);
    const IBasePageModel& unshown = *model;
    const auto error =
        CreateErrorPageModel(Texts::General(u"ErrorPageTitlePage"_s),
                             Texts::General(u"ErrorPageNoViewModel"_s, FullTypeName(typeid(unshown))), {}, nullptr);
    // Relies on the row that ErrorPageViewModel.cpp registers for ErrorPageModel; the result is
    // dereferenced at once, so that registration must stay.
    return (*PageKindRegistry::ViewModelFor(*error))(owner, error);
}

} // namespace Korvid
