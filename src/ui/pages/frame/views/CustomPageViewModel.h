#pragma once

#include "framework/observables/ObservableObject.h"
#include "navigation/views/IViewEvents.h"
#include "ui/pages/frame/IBasePageModel.h"
#include "ui/pages/frame/ICustomPageModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The view-model of a script page's host: the view-model of the page that the host's model makes now, and what the
/// host's view needs of the host. Belongs to the UI thread.
class CustomPageViewModel : public ObservableObject, public IViewEvents {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Another when the host's model is replaced, by a structure of another kind or by the error page.
    DERIVED_OBJECT(Quillmark::ObservableObject, PageViewModel, ComputePageViewModel())
    DERIVED_PROPERTY(QString, TargetTabId, host_->TargetTabId())
    DERIVED_PROPERTY(QString, TargetElementId, host_->TargetElementId())
    DERIVED_PROPERTY(bool, RunsInTransientSession, host_->RunsInTransientSession())
    DERIVED_PROPERTY(bool, IsUpdatingLayoutData, host_->IsUpdatingLayoutData())
    DERIVED_VALUE(Korvid::NavigationUri, NavigationUri, host_->NavigationUri())

public:
    explicit CustomPageViewModel(std::shared_ptr<ICustomPageModel> host);

    const std::shared_ptr<ICustomPageModel>& Host() const { return host_; }

    /// Asks the host's guard at every call, so that it is always that of the model the host has then.
    Korvid::ActionBeforeClose ActionBeforeClose() const;
    /// Takes the options and props of another target of the same page, keeping what they do not name.
    void SetNavigationParameter(const Korvid::NavigationUri& uri);

    void NotifyGetVisible() override { host_->NotifyGetVisible(); }
    Task<> NotifyGetHiddenAsync(bool isClose) override { return host_->NotifyGetHiddenAsync(isClose); }

private:
    std::shared_ptr<ObservableObject> ComputePageViewModel();

    const std::shared_ptr<ICustomPageModel> host_;
};

} // namespace Korvid
