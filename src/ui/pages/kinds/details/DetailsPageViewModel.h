#pragma once

#include "navigation/views/IMinimizableView.h"
#include "ui/pages/frame/BasePageViewModel.h"
#include "ui/pages/kinds/details/DetailsPageModel.h"

namespace Korvid {

/// What the details page shows beyond every page: the colours of its header and background, and whether the shell
/// may keep it as a bar once it is left. UI thread.
class DetailsPageViewModel : public BasePageViewModel, public IMinimizableView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(bool, IsMinimizable, model_->Minimizable())
    /// "Primary" while the header shows the brand colours, else "White".
    DERIVED_PROPERTY(QString, HeaderColorStyle, ComputeHeaderColorStyle())
    DERIVED_PROPERTY(Korvid::ElementStyle, ElementStyle, model_->ElementStyle())

public:
    DetailsPageViewModel(const std::shared_ptr<ObservableObject>& owner, std::shared_ptr<DetailsPageModel> model);

    /// The bar of a detailed header; null for a page that may not be minimized or has another header.
    std::shared_ptr<ObservableObject> GetMinimizedView(const NavigationUri& uri, std::function<void()> close) override;

private:
    QString ComputeHeaderColorStyle();

    const std::shared_ptr<DetailsPageModel> model_;
};

} // namespace Korvid
