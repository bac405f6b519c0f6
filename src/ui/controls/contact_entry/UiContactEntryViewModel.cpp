/*
 * Looks up the avatar's colour style at a given intensity, for both the background and the text
 * colour.
 */
#include "ui/controls/contact_entry/UiContactEntryViewModel.h"

#include "foundation/services/Service.h"
#include "ui/theme/colors/IApplicationStyleManager.h"

namespace Korvid {

ApplicationStyle UiContactEntryViewModel::ShadeOf(ColorIntensity intensity) const {
    return Service::ApplicationStyleManager->GetApplicationStyle(model_->AvatarColor(), intensity);
}

} // namespace Korvid
