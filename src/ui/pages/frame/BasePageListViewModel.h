#pragma once

#include "ui/pages/frame/BasePageViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// What one tab's list of elements inside a page view is bound to: the page's view-model and the tab's. UI thread.
class BasePageListViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Korvid::BasePageViewModel* PageViewModel READ PageViewModelForView CONSTANT)
    Q_PROPERTY(Quillmark::ObservableObject* TabViewModel READ TabViewModelForView CONSTANT)

public:
    BasePageListViewModel(std::shared_ptr<BasePageViewModel> pageViewModel,
                          std::shared_ptr<ObservableObject> tabViewModel);

    const std::shared_ptr<BasePageViewModel>& PageViewModel() const { return pageViewModel_; }
    const std::shared_ptr<ObservableObject>& TabViewModel() const { return tabViewModel_; }

private:
    BasePageViewModel* PageViewModelForView() const { return pageViewModel_.get(); }
    ObservableObject* TabViewModelForView() const { return tabViewModel_.get(); }

    const std::shared_ptr<BasePageViewModel> pageViewModel_;
    const std::shared_ptr<ObservableObject> tabViewModel_;
};

} // namespace Korvid
