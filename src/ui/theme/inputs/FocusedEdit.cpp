/*
 * Ends the edit in the focused input, by telling the edit service that done was clicked or by
 * taking the focus from the given input.
 */
#include "ui/theme/inputs/FocusedEdit.h"

#include "foundation/services/Service.h"
#include "navigation/IEditService.h"
#include "ui/theme/focus/FocusKeeper.h"

#include <QQuickItem>

namespace Korvid {

void FocusedEdit::DoneImpl() const {
    thread_.Check();
    if (Service::EditService.IsSet())
        Service::EditService->DoneButtonClicked();
}

bool FocusedEdit::LeaveImpl(QQuickItem* input) const {
    thread_.Check();
    if (!input || !input->hasActiveFocus())
        return false;
    // Without a keeper for the window, the input just gives up its focus.
    if (FocusKeeper* const keeper = FocusKeeper::Of(input->window()))
        keeper->Rest(*input);
    else
        input->setFocus(false, Qt::OtherFocusReason);
    return true;
}

} // namespace Korvid
