/*
 * Returns a title filled with the given values, made new when there is none yet and otherwise the
 * very object passed in.
 */
#include "ui/controls/title_with_icon/TitleWithIconActionFactory.h"

namespace Korvid::TitleWithIconActionFactory {

std::shared_ptr<TitleWithIconModel> CreateOrUpdateTitleWithIconModel(std::shared_ptr<TitleWithIconModel> existing,
                                                                     QString caption, QString imageSource,
                                                                     QString subCaption, const JsObjectPtr& action) {
    // The caller has to keep the result and pass it back next time; a null makes another title.
    if (!existing)
        return Make<TitleWithIconModel>(std::move(caption), std::move(imageSource), std::move(subCaption), action);
    existing->Update(std::move(caption), std::move(imageSource), std::move(subCaption), action);
    return existing;
}

} // namespace Korvid::TitleWithIconActionFactory
