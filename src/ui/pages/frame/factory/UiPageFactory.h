#pragma once

#include "ui/pages/frame/factory/IUiPageFactory.h"

namespace Korvid {

class ErrorPageModel;

/// The page part of the UI factory: page kinds by the PageKindRegistry's rows, the error page for failures and for
/// page types that nothing makes. Each error page shown is reported to the usage statistics. UI thread.
class UiPageFactory : public IUiPageFactory {
public:
    /// For a page type that no row names; its stack trace is the page's address.
    class PageTypeException : public Exception {
    public:
        PageTypeException(QString message, QString stackTrace)
            : Exception(std::move(message)), stackTrace_(std::move(stackTrace)) {}
        QString StackTrace() const override { return stackTrace_; }

    private:
        QString stackTrace_;
    };

    std::shared_ptr<IBasePageModel> GetModel(const QString& pageType, JsObjectPtr intrinsicPageStructure,
                                             const std::shared_ptr<ICustomPageModel>& host,
                                             const NavigationUri& navigationUri) override;
    std::shared_ptr<IBasePageModel> GetErrorPageModel(const std::exception_ptr& error) override;
    bool IsSamePageType(const QString& pageType, const std::shared_ptr<IBasePageModel>& model) const override;
    std::shared_ptr<ObservableObject> GetPageViewModel(const std::shared_ptr<ObservableObject>& owner,
                                                       const std::shared_ptr<IBasePageModel>& model) override;

    /// The error page with these texts; its call stack is the error with its inner ones, if there is one.
    static std::shared_ptr<ErrorPageModel> CreateErrorPageModel(QString title, QString description, QString code,
                                                                const std::exception_ptr& error);
};

} // namespace Korvid
