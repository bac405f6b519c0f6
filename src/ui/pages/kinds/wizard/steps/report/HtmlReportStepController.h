#pragma once

#include "foundation/values/Value.h"
#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/pages/segments/tabs/HtmlTabViewModel.h"
#include "ui/web/HybridWebView.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// Shows a report step's page in its web view: it loads each new page through the view's local content, keeps the
/// view on the report (no link in the report navigates, whatever its address), and opens the signature pad of a box
/// that is tapped. The pad closes on a signature once the refreshed report has loaded and its box has the page's
/// focus, so that the keys come back to the signed box. UI thread.
class HtmlReportStepController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(Korvid::HybridWebView*, view, View, SetView, NOTIFY viewChanged)
    VIEW_WRITABLE_PROPERTY(Korvid::HtmlTabViewModel*, viewModel, ViewModel, SetViewModel, NOTIFY viewModelChanged)

public:
    ~HtmlReportStepController() override;

    HybridWebView* View() const { return view_; }
    void SetView(HybridWebView* view);
    HtmlTabViewModel* ViewModel() const { return viewModel_; }
    void SetViewModel(HtmlTabViewModel* viewModel);

    /// Brings the element with the id to the top of the view, such as the box of an invalid signature.
    VIEW_INVOKABLE(void, scrollToElementById, (const QString& id), ScrollToElementByIdImpl(id))
    void ScrollToElementByIdImpl(const QString& id);

Q_SIGNALS:
    void viewChanged();
    void viewModelChanged();

private:
    void Load();
    void OnLoadFinished();
    void OnLoadingEnded();
    /// Ends the pad's wait for the refreshed report, if any.
    void EndShowing();
    /// For the page's "openSignature"; answers true whatever became of it, once the pad has closed.
    static Task<ValueList> OpenSignatureAsync(QPointer<HtmlReportStepController> self, QString id);
    /// What the pad awaits once the signature is the edit's: the report is refreshed, and once its load has ended and
    /// the page has answered a read of its focus, the box has it.
    static Task<> ShowSignedAsync(QPointer<HtmlReportStepController> self, QString id,
                                  std::shared_ptr<HtmlTabModel> tab);

    QPointer<HybridWebView> view_;
    QPointer<HtmlTabViewModel> viewModel_;
    QMetaObject::Connection sourceConnection_;
    /// The signature box that the next load gives the focus to, as the one that was just signed.
    QString refocus_;
    /// Completed once the refreshed report has ended its load and, where it loaded, answered a read of its focus.
    std::optional<TaskCompletionSource<>> showing_;
    bool focusAsked_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
