#pragma once

#include "framework/observables/ViewProperty.h"
#include "ui/controls/snackbar/SnackbarContainer.h"
#include "ui/pages/frame/BasePageViewModel.h"
#include "ui/pages/frame/error/ErrorPageModel.h"

namespace Korvid {

/// What the error page shows: the title, what went wrong, the error's code and, for those who report it, the call
/// stack. It has no footer, and shows a snackbar at its foot itself: a message that comes while it is on show, such
/// as that the report was sent, still reaches the user. UI thread.
class ErrorPageViewModel : public BasePageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Title, model_->Title())
    DERIVED_PROPERTY(QString, Description, model_->Description())
    DERIVED_PROPERTY(QString, Code, model_->Code())
    DERIVED_PROPERTY(QString, Callstack, model_->Callstack())
    /// Shows the call stack on the page; only for those who build the application.
    VIEW_PROPERTY(bool, IsDebug, IsDebug, CONSTANT)
    /// What the diagnostic report carries: "Description", "Code" and "Callstack", read afresh at each call.
    VIEW_PROPERTY(QVariantMap, ErrorDict, ErrorDict, NOTIFY ErrorDictChanged)
    STORED_OBJECT(SnackbarContainer, Snackbar, Make<SnackbarContainer>())

public:
    ErrorPageViewModel(const std::shared_ptr<ObservableObject>& owner, std::shared_ptr<ErrorPageModel> model);

    const std::shared_ptr<ErrorPageModel>& ErrorModel() const { return model_; }
    bool IsDebug() const { return false; }
    QVariantMap ErrorDict() const;

    void PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) override {
        Snackbar()->PrepareSnackbar(std::move(snackbar));
    }
    bool HasSnackbarRoom() const override { return true; }

protected:
    std::shared_ptr<ObservableObject> ComputeFooterModel() override { return nullptr; }

Q_SIGNALS:
    /// Raised when a later failure takes the place of the one shown.
    void ErrorDictChanged();

private:
    const std::shared_ptr<ErrorPageModel> model_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
