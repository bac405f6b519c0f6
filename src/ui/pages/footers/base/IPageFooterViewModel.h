#pragma once

#include "foundation/services/Service.h"
#include "navigation/IEditService.h"
#include "ui/controls/edit_toolbar/EditToolbarViewModel.h"
#include "ui/controls/snackbar/SnackbarContainer.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// What every footer view shows beside its own buttons: the info bar, the floating action button and the snackbar.
/// Each may be null. A page view-model that draws its footer inline can serve as its footer's view-model by deriving
/// from this. Belongs to the UI thread.
class IPageFooterViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Shown by whichever view the registry names for it.
    DERIVED_OBJECT(ObservableObject, InfoBarViewModel, CreateInfoBarViewModel())
    DERIVED_OBJECT(ObservableObject, FloatingActionButtonViewModel, GetFloatingActionButtonViewModel())
    /// The page gives it the snackbars that the view services show on it (PrepareSnackbar); the footer shows its
    /// `Current`.
    STORED_OBJECT(SnackbarContainer, SnackbarViewModel, Make<SnackbarContainer>())
    /// The footer gives way to the edit toolbar while an edit with the focus asks for it. Without an edit service the
    /// read fails with the service's "not set" error, which the view logs; as a view cannot fail its own construction,
    /// the footer then keeps its buttons.
    DERIVED_PROPERTY(bool, ShouldShowToolbar, Service::EditService->ShouldShowToolbar())
    DERIVED_OBJECT(EditToolbarViewModel, EditToolbar, Make<EditToolbarViewModel>())

protected:
    virtual std::shared_ptr<ObservableObject> CreateInfoBarViewModel() = 0;
    virtual std::shared_ptr<ObservableObject> GetFloatingActionButtonViewModel() = 0;
};

} // namespace Korvid
