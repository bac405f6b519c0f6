#pragma once

#include "ui/controls/snackbar/ISnackbarContainerView.h"
#include "ui/controls/snackbar/SnackbarViewModel.h"

namespace Korvid {

/// The snackbar of a page, for the page's view-model to hold: `SnackbarView { viewModel:
/// root.viewModel.Snackbar.Current }`. The one it replaces is hidden, so that its display ends. Belongs to the UI
/// thread.
class SnackbarContainer : public ObservableObject, public ISnackbarContainerView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(SnackbarViewModel, Current)

public:
    void PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) override;
};

} // namespace Korvid
