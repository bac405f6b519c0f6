/*
 * Registers the divider under its script keyword and turns an icon key or a button model into what
 * the view binds to, with null standing for nothing to show.
 */
#include "ui/elements/divider/DividerElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"
#include "ui/theme/icons/IconUtils.h"

namespace Korvid {

REGISTER_ELEMENT("dividerElement", DividerElementModel, DividerElementViewModel, "Tambrel.Elements",
                 "DividerElementView");

// A key that is empty or only spaces gives a null string without a lookup; any other key is looked
// up untrimmed.
QString DividerHighlightViewModel::IconOf(const QString& key) {
    return key.trimmed().isEmpty() ? QString() : IconUtils::GetIcon(key);
}

std::shared_ptr<ImageButtonExViewModel>
DividerElementViewModel::ButtonOf(const std::shared_ptr<ImageButtonExModel>& button) {
    return button && button->IsVisible() ? Make<ImageButtonExViewModel>(button) : nullptr;
}

} // namespace Korvid
