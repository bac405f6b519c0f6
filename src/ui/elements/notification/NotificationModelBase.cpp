/*
 * Fills a notification's title, description and colours, either from a script's props or from
 * values that client code passes. Both ways hand the description to one shared method, which turns
 * it into formatted text and, when that has exactly one action, into the card's tap. The script's
 * model checks its description before it sets anything and reuses its title object; the other
 * makes a new title on each update.
 */
#include "ui/elements/notification/NotificationModelBase.h"

#include "foundation/colors/ColorUtils.h"
#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "framework/commands/Commands.h"
#include "framework/errors/Exception.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/UnrepresentableValue.h"
#include "ui/theme/colors/IApplicationStyleManager.h"
#include "ui/theme/text/TextFormatter.h"

namespace Korvid {

void NotificationModelBase::SetDescriptionValue(const Value& description) {
    std::shared_ptr<FormattedText> text;
    try {
        // Formatting comes before the setters, so an exception of another type leaves the
        // description and the tap as they were.
        text = TextFormatter::FormatCustomizingInput(description);
    } catch (const Exception&) {
        // A part of a kind or shape that formatting does not know leaves the whole value as it came.
        text = Make<FormattedText>(QList<FormattedText::Part>{{description.ToString()}});
    }
    const ChangeBatch batch;
    // Reads the action before the next step moves the text away. With two actions the command is
    // null, which also clears one left by an earlier description.
    SetActionAsync(text->ActionCount() == 1 ? MakeCommand(text->FirstAction()) : nullptr);
    SetDescription(std::move(text));
}

void NotificationElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString title, icon, colorStyle;
    std::optional<bool> fullColor;
    props.GetProperties("title", title, "icon", icon, "colorStyle", colorStyle, "fullColor", fullColor);
    const Korvid::ColorStyle style = ParseColorStyle(colorStyle, Korvid::ColorStyle::Neutral);
    const Value description = props.GetPropertyAsGiven("description");
    // What a copy could not hold has no text of its own to show as it came.
    if (UnrepresentableValue::Of(description))
        throw ScriptOptionException::Refusing(u"description"_s, u"a text, an object or an array"_s, description);
    // Nothing is set before this point, so a refused description leaves the earlier card whole.
    const ChangeBatch batch;
    SetColorStyle(style);
    SetDescriptionValue(description);
    // Must come before the title's colour, which reads FullColor() back.
    SetFullColor(fullColor.value_or(false));
    // Throws for a style without notification shades, after the values above.
    const ApplicationStyle titleColor = Service::ApplicationStyleManager->GetApplicationStyle(
        style, ColorUtils::GetForegroundColorIntensity(style, FullColor()));
    // Null until a first update gets this far; afterwards the same title object is updated in
    // place.
    auto model = Title();
    if (model)
        model->Update(title, icon, {}, nullptr);
    else
        model = Make<TitleWithIconModel>(title, icon);
    model->SetColorStyle(titleColor);
    model->FontSize = Service::DeviceConfiguration->Body1();
    SetTitle(std::move(model));
}

NotificationGeneralElementModel::NotificationGeneralElementModel(QString title, const QString& colorStyle, QString icon,
                                                                 Value description, bool fullColor) {
    Update(std::move(title), colorStyle, std::move(icon), std::move(description), fullColor);
}

void NotificationGeneralElementModel::Update(QString title, const QString& colorStyle, QString icon, Value description,
                                             bool fullColor) {
    const ChangeBatch batch;
    SetTitle(Make<TitleWithIconModel>(std::move(title), std::move(icon)));
    SetDescriptionValue(description);
    SetFullColor(fullColor);
    SetColorStyle(ParseColorStyle(colorStyle, Korvid::ColorStyle::Neutral));
}

// Touches no value; changes go through the five-argument overload.
void NotificationGeneralElementModel::Update(const IJsObject&, const IJsObject&) {
    throw NotSupportedException(u"A general notification is not made from a script's props."_s);
}

} // namespace Korvid
