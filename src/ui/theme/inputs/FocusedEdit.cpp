#include "ui/theme/inputs/FocusedEdit.h"

#include "foundation/services/Service.h"
#include "navigation/IEditService.h"

namespace Korvid {

void FocusedEdit::DoneImpl() const {
    thread_.Check();
    if (Service::EditService.IsSet())
        Service::EditService->DoneButtonClicked();
}

} // namespace Korvid
