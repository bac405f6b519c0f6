/*
 * Fills a title's texts and button from the script's values, both at construction and on later
 * updates.
 */
#include "ui/controls/title_with_icon/TitleWithIconModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "ui/controls/action_buttons/ButtonFactory.h"
#include "ui/theme/text/Fonts.h"

namespace Korvid {

// Size and font are set only here, not in Update, so changes made to them afterwards outlast
// updates.
TitleWithIconModel::TitleWithIconModel(QString caption, QString imageSource, QString subCaption, JsObjectPtr action)
    : ImageSize(Service::DeviceConfiguration->Icon24()),
      FontSize(Service::DeviceConfiguration->Headline4()),
      FontFamily(Fonts::Medium) {
    Update(std::move(caption), std::move(imageSource), std::move(subCaption), action);
}

void TitleWithIconModel::Update(QString caption, QString imageSource, QString subCaption, const JsObjectPtr& action) {
    SetCaption(std::move(caption));
    SetImageSource(std::move(imageSource));
    SetSubCaption(std::move(subCaption));
    // The current button goes in to be updated in place; on the first call it is null. As this
    // step is last, a throw here leaves the new texts set beside the old button.
    SetButtonModel(ButtonFactory::CreateOrUpdateButtonModel(ButtonModel(), action, DefaultMenuIcon));
}

} // namespace Korvid
