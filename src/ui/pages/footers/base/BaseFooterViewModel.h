#pragma once

#include "ui/pages/footers/base/IBaseFooterModel.h"
#include "ui/pages/footers/base/IPageFooterViewModel.h"

namespace Korvid {

/// The base of every footer view-model, over a footer model that the page keeps. Belongs to the UI thread.
class BaseFooterViewModel : public IPageFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit BaseFooterViewModel(std::shared_ptr<IBaseFooterModel> model);

    /// The one view-model of a footer model for as long as someone keeps it: a footer that a page update keeps
    /// keeps its view-model, and so its view. Null for null; throws ArgumentException "unknown footer type" for a
    /// model of no footer kind.
    static std::shared_ptr<BaseFooterViewModel> GetOrCreateObject(const std::shared_ptr<IBaseFooterModel>& model);

    const std::shared_ptr<IBaseFooterModel>& FooterModel() const { return model_; }

protected:
    std::shared_ptr<ObservableObject> CreateInfoBarViewModel() override;
    std::shared_ptr<ObservableObject> GetFloatingActionButtonViewModel() override { return floatingActionButton_; }

private:
    static std::shared_ptr<BaseFooterViewModel> CreateObject(const std::shared_ptr<IBaseFooterModel>& model);

    std::shared_ptr<IBaseFooterModel> model_;
    std::shared_ptr<ObservableObject> floatingActionButton_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
