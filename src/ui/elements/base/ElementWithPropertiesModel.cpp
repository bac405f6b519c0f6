/*
 * Turns a script's definition into the element's rows, title and tap command. The rows are created
 * or updated first, then the title, and the three results are set together inside one change
 * batch. The defaults for the array form are replaced while there are no rows and dropped when the
 * rows go.
 */
#include "ui/elements/base/ElementWithPropertiesModel.h"

#include "framework/commands/Commands.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/title_with_icon/TitleWithIconActionFactory.h"
#include "ui/theme/actions/JsActionsUtil.h"

namespace Korvid {

void ElementWithPropertiesModel::UpdateElementWithProperties(const IJsObject& props,
                                                             const PropertiesModel::Defaults& defaults, Shape shape) {
    const bool full = shape == Shape::Full;
    // With the default of one line, rows created with `compact` true get MaxLines 1; a later
    // definition with `compact` false finds rows and defaults in place, so the 1 stays.
    if (!Properties() || !arrayDefaults_) {
        arrayDefaults_ = defaults;
        arrayDefaults_->MaxLines =
            full && props.GetOr("compact", false) ? GetNumberOfLinesInCompactMode() : PropertiesModel::Unlimited;
    }
    auto properties =
        PropertiesModel::CreateOrUpdate(Properties(), props.GetPropertyAsGiven("properties"), *arrayDefaults_);
    // Without rows nothing is kept, so the next definition that brings some supplies its own
    // defaults and line limit.
    if (!properties)
        arrayDefaults_.reset();
    auto title = full ? TitleWithIconActionFactory::CreateOrUpdateTitleWithIconModel(
                            Title(), props.GetOr("title", QString()), props.GetOr("icon", QString()),
                            props.GetOr("action", JsObjectPtr()))
                      : TitleWithIconActionFactory::CreateOrUpdateTitleWithIconModel(Title(), {}, {}, nullptr);
    const JsObjectPtr action = props.GetOr("actionAsync", JsFunctionPtr());
    const ChangeBatch batch;
    SetProperties(std::move(properties));
    SetTitle(std::move(title));
    SetActionAsync(action ? MakeCommand([action] {
        return JsActionsUtil::CallActionAndBlockInputAsync(action, u"ElementWithProperties.ActionAsync"_s);
    })
                          : nullptr);
}

} // namespace Korvid
