/*
 * Checks for each request that it comes from the object's own thread, then leaves the focus change
 * or text selection to the shared edit helpers.
 */
#include "ui/edits/input/EditFocus.h"

#include "ui/edits/utils/EditUtils.h"

namespace Korvid {

void EditFocus::FocusImpl(QQuickItem* input, bool readOnly) const {
    thread_.Check();
    EditUtils::HandleFocusRequested(input, readOnly);
}

void EditFocus::UnfocusImpl(QQuickItem* input) const {
    thread_.Check();
    EditUtils::HandleUnfocusRequested(input);
}

void EditFocus::SelectAllImpl(QQuickItem* entry) const {
    thread_.Check();
    EditUtils::SelectAll(entry);
}

} // namespace Korvid
