#pragma once

#include "framework/commands/Commands.h"
#include "framework/observables/ViewProperty.h"
#include "packages/IPackageViews.h"

#include <qqmlregistration.h>

namespace Korvid {

/// The page that ends a package step which failed: what went wrong, and the ways on that the failure leaves. Belongs
/// to the UI thread.
class DownloadErrorViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, ErrorHeader, texts_.Header)
    DERIVED_PROPERTY(QString, ErrorDescription, texts_.Description)
    /// What failed, in one line; empty when the page was shown without a failure.
    DERIVED_PROPERTY(QString, ErrorCause, texts_.Cause)
    DERIVED_PROPERTY(bool, EnableRetry, texts_.Retry)
    /// Exactly when an installed package can run.
    DERIVED_PROPERTY(bool, EnableContinue, texts_.Continue)
    DERIVED_PROPERTY(bool, EnableReLogin, texts_.Relogin)
    DERIVED_PROPERTY(bool, EnableCloseApp, texts_.CloseApp)
    COMMAND(RetryCommand, RunAsync(actions_.Retry))
    COMMAND(ContinueCommand, RunAsync(actions_.Continue))
    COMMAND(ReLoginCommand, Relogin())
    COMMAND(CloseAppCommand, CloseApp())
    /// What goes with a diagnostic report from this page: the header, the status and the failure.
    VIEW_PROPERTY(QVariantMap, ReportDetails, ReportDetails, CONSTANT)

public:
    /// What the page says and offers.
    struct Content {
        QString Header;
        QString Description;
        QString Cause;
        bool Retry = false;
        bool Continue = false;
        bool Relogin = false;
        bool CloseApp = false;
    };

    /// Logs the error; its failure goes to the log only.
    DownloadErrorViewModel(PackageError error, PackageErrorActions actions);

    /// In the application's language. Refused access leaves only Relogin, any other status only Retry.
    static Content ContentFor(const PackageError& error);

    const QVariantMap& ReportDetails() const { return reportDetails_; }

private:
    static Task<> RunAsync(const std::function<Task<>()>& action);
    void Relogin() const;
    static void CloseApp();

    const PackageErrorActions actions_;
    const Content texts_;
    QVariantMap reportDetails_;
};

} // namespace Korvid
