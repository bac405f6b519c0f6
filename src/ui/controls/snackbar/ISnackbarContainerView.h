#pragma once

#include <memory>

namespace Korvid {

class SnackbarViewModel;

/// A page, or another view, that has room for a snackbar. SnackbarContainer implements it for a page's view-model.
class ISnackbarContainerView {
public:
    virtual ~ISnackbarContainerView() = default;

    /// Shows `snackbar` in place of the one shown before. For the UI thread.
    virtual void PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) = 0;
    /// False for a view that passes snackbars on to what it shows, while that has no room for one.
    virtual bool HasSnackbarRoom() const { return true; }
};

} // namespace Korvid
