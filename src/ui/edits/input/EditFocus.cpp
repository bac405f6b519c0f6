#include "ui/edits/input/EditFocus.h"

#include "ui/edits/utils/EditUtils.h"

namespace Korvid {

void EditFocus::focus(QQuickItem* input, bool readOnly) const {
    EditUtils::HandleFocusRequested(input, readOnly);
}

void EditFocus::unfocus(QQuickItem* input) const {
    EditUtils::HandleUnfocusRequested(input);
}

void EditFocus::selectAll(QQuickItem* entry) const {
    EditUtils::SelectAll(entry);
}

} // namespace Korvid
