/*
 * Looks up a tag's shades through the style manager, at rest by an intensity that ColorUtils picks
 * for the colour style, and under the pointer or pressed by a fixed one.
 */
#include "ui/controls/tags/TagViewModel.h"

#include "foundation/colors/ColorUtils.h"
#include "foundation/services/Service.h"
#include "framework/commands/Commands.h"
#include "ui/theme/colors/IApplicationStyleManager.h"

namespace Korvid {

ApplicationStyle SimpleTagViewModel::ForegroundOf(ColorStyle style) {
    return Service::ApplicationStyleManager->GetApplicationStyle(style,
                                                                 ColorUtils::GetForegroundColorIntensity(style, false));
}

ApplicationStyle SimpleTagViewModel::BackgroundOf(ColorStyle style) {
    return Service::ApplicationStyleManager->GetApplicationStyle(style,
                                                                 ColorUtils::GetBackgroundColorIntensity(style, false));
}

std::shared_ptr<ICommand> TagViewModel::CreateDummyCommand() {
    return MakeCommand([] {});
}

// Without a command, hover and tapped both give the resting background, so the tag shows no
// reaction; with one they give Intensity200 and Intensity300 of its colour style.
ApplicationStyle TagViewModel::ActiveShade(ColorIntensity intensity) {
    const ColorStyle style = model_->ColorStyle();
    const ApplicationStyle background = BackgroundOf(style);
    return model_->Command() ? Service::ApplicationStyleManager->GetApplicationStyle(style, intensity) : background;
}

} // namespace Korvid
