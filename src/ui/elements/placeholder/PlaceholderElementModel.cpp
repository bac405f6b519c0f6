/*
 * Fills a placeholder from a script's props. Update reads every value, then sets them in one
 * change batch, with the style's name turned into an enum value and the script's function wrapped
 * in a command that runs it through JsActionsUtil.
 */
#include "ui/elements/placeholder/PlaceholderElementModel.h"

#include "framework/commands/Commands.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/actions/JsActionsUtil.h"

namespace Korvid {

void PlaceholderElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString description;
    QString icon;
    QString style;
    JsFunctionPtr action;
    QString title;
    props.GetProperties("description", description, "icon", icon, "style", style, "actionAsync", action, "title",
                        title);
    const ChangeBatch batch;
    // The test is for null, not for empty: a title of "" still wins over the description and
    // leaves the text empty.
    SetDescription(title.isNull() ? description : title);
    SetIcon(icon);
    SetStyle(ParseStyle(style));
    // Props without an action take the earlier one away: a tap must not run a function the page no longer gives, which
    // acts on what the page showed before.
    SetActionAsync(action ? MakeCommand([action] { return RunActionAsync(action); }) : nullptr);
}

PlaceholderStyle PlaceholderElementModel::ParseStyle(const QString& name) {
    static const QHash<QString, PlaceholderStyle> styles{{u"small"_s, PlaceholderStyle::Small},
                                                         {u"medium"_s, PlaceholderStyle::Medium},
                                                         {u"large"_s, PlaceholderStyle::Large},
                                                         {u"undefined"_s, PlaceholderStyle::Undefined}};
    // Props without a style end here too, so an update gives them `Undefined`, not the `Small`
    // that a new model starts with.
    return styles.value(name, PlaceholderStyle::Undefined);
}

// Static, with the function passed by value, so a running action does not depend on the model
// still being there.
Task<> PlaceholderElementModel::RunActionAsync(JsObjectPtr action) {
    return JsActionsUtil::CallActionAsync(std::move(action),
                                          JsActionsUtil::ThrownMessage(u"PlaceholderElementModel.ActionAsync"_s));
}

} // namespace Korvid
