/*
 * Holds the shared, immutable action that the button's properties and command read.
 */
#include "ui/elements/contact/ContactElementActionViewModel.h"

namespace Korvid {

ContactElementActionViewModel::ContactElementActionViewModel(std::shared_ptr<const ContactElementActionModel> model)
    : model_(std::move(model)) {}

} // namespace Korvid
