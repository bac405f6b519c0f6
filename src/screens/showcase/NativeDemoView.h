#pragma once

#include "navigation/preserved/IPreserveViewService.h"
#include "screens/showcase/DataGridViewModel.h"
#include "screens/showcase/INativeDemoView.h"
#include "screens/showcase/NativeDemoViewModel.h"

namespace Korvid {

/// The showcase page: what its view binds to, the rows of its two data grids, and its place in the navigation. It
/// covers the window, closes with its header's button, and stops the samples when it closes. UI thread.
class NativeDemoView : public ObservableObject, public INativeDemoView, public INotPreservedView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(NativeDemoViewModel, Samples)
    DERIVED_OBJECT(DataGridViewModel, DataGrid, dataGrid_)
    DERIVED_OBJECT(DataGridViewModel, DataGrid2, dataGrid2_)

public:
    NativeDemoView();

    /// Throws ArgumentException for a model that is not the showcase's view-model.
    void SetModel(std::shared_ptr<INativeDemoViewModel> model) override;

    QString NavigationLevel() const override { return {}; }
    std::shared_ptr<ObservableObject> GetView() override { return Shared(this); }
    std::shared_ptr<ObservableObject> Content() const override {
        return std::const_pointer_cast<NativeDemoView>(Shared(this));
    }
    Subscription BlockInput() override { return {}; }
    void SetNavigationParameter(const NavigationUri&) override {}
    std::shared_ptr<ObservableObject> GetMinimizableView() override { return nullptr; }
    bool IsCancelableView() const override { return true; }
    void NotifyGetVisible() override {}
    /// Closing stops the snackbar timer and the transfers; being covered, as by the bank-card dialog, does not.
    Task<> NotifyGetHiddenAsync(bool isClose) override;

private:
    const std::shared_ptr<DataGridViewModel> dataGrid_;
    const std::shared_ptr<DataGridViewModel> dataGrid2_;
};

} // namespace Korvid
