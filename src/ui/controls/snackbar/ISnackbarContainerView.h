#pragma once

#include <memory>

namespace Korvid {

class SnackbarViewModel;

/// A page, or another view, that can show a snackbar. A page's view-model shows it in its footer's SnackbarContainer;
/// a script page passes it on to the page it shows.
class ISnackbarContainerView {
public:
    virtual ~ISnackbarContainerView() = default;

    /// Shows `snackbar` in place of the one shown before. For the UI thread.
    virtual void PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) = 0;
    /// False while the view has nowhere to show one: a page without a footer view-model (the error page shows one
    /// itself), or a script page whose page has none yet. The view services then log the snackbar at Warn and drop it.
    virtual bool HasSnackbarRoom() const { return true; }
};

} // namespace Korvid
