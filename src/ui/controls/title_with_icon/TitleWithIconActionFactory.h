#pragma once

#include "ui/controls/title_with_icon/TitleWithIconModel.h"

/// Makes an element's title on its first update and updates it in place on the others, so that its views stay.
namespace Korvid::TitleWithIconActionFactory {

std::shared_ptr<TitleWithIconModel> CreateOrUpdateTitleWithIconModel(std::shared_ptr<TitleWithIconModel> existing,
                                                                     QString caption, QString imageSource,
                                                                     QString subCaption, const JsObjectPtr& action);

inline std::shared_ptr<TitleWithIconModel>
CreateOrUpdateTitleWithIconModel(std::shared_ptr<TitleWithIconModel> existing, QString caption, QString imageSource,
                                 const JsObjectPtr& action) {
    return CreateOrUpdateTitleWithIconModel(std::move(existing), std::move(caption), std::move(imageSource), {},
                                            action);
}

} // namespace Korvid::TitleWithIconActionFactory
