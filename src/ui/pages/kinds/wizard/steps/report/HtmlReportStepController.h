#pragma once

#include "foundation/values/Value.h"
#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/pages/segments/tabs/HtmlTabViewModel.h"
#include "ui/web/HybridWebView.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// Shows a report step's page in its web view: it loads each new page through the view's local content, keeps the
/// view on the report (no link in the report navigates, whatever its address), and opens the signature pad of a box
/// that is tapped, after which the boxes are refreshed and the box keeps the focus. UI thread.
class HtmlReportStepController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(Korvid::HybridWebView*, view, View, SetView, NOTIFY viewChanged)
    VIEW_WRITABLE_PROPERTY(Korvid::HtmlTabViewModel*, viewModel, ViewModel, SetViewModel, NOTIFY viewModelChanged)

public:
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
    /// For the page's "openSignature"; answers true whatever became of it, once the pad has closed.
    static Task<ValueList> OpenSignatureAsync(QPointer<HtmlReportStepController> self, QString id);

    QPointer<HybridWebView> view_;
    QPointer<HtmlTabViewModel> viewModel_;
    QMetaObject::Connection sourceConnection_;
    /// The signature box that the next load gives the focus to, as the one that was just signed.
    QString refocus_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
