#include "ui/elements/item/BaseItemElementModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "framework/commands/Commands.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/theme/actions/JsActionsUtil.h"
#include "ui/theme/text/Fonts.h"

namespace Korvid {
namespace {

bool IsGiven(const QString& text) {
    return !text.isEmpty();
}

/// The line below the heading: the description under a heading, else the sub-title under a title.
std::shared_ptr<LabelModel> DescriptionOf(const BaseItemElementModel::Texts& texts) {
    if (IsGiven(texts.Heading) && IsGiven(texts.Description)) {
        auto label = Make<LabelModel>(texts.Description);
        label->SetTextApplicationStyle(ApplicationStyle::Neutral_Intensity900);
        return label;
    }
    if (IsGiven(texts.Title) && IsGiven(texts.SubTitle)) {
        auto label = Make<LabelModel>(texts.SubTitle);
        label->SetTextApplicationStyle(ApplicationStyle::Neutral_Intensity600);
        return label;
    }
    return LabelModel::Empty();
}

/// The heading's text and colour: a description stands in for a missing heading, and a title or a sub-title comes
/// only after both.
std::pair<QString, ApplicationStyle> HeadingOf(const BaseItemElementModel::Texts& texts) {
    if (!IsGiven(texts.Heading) && IsGiven(texts.Description))
        return {texts.Description, ApplicationStyle::Neutral_Intensity600};
    if (IsGiven(texts.Heading))
        return {texts.Heading, ApplicationStyle::Neutral_Intensity600};
    if (IsGiven(texts.Title))
        return {texts.Title, ApplicationStyle::Neutral_Intensity900};
    if (IsGiven(texts.SubTitle))
        return {texts.SubTitle, ApplicationStyle::Neutral_Intensity900};
    return {u""_s, ApplicationStyle::General_IntensityBlack};
}

} // namespace

void BaseItemElementModel::InitBaseModelProperties(const IJsObject& props, const Texts& texts, const QString& icon,
                                                   JsObjectPtr action, double headingFontSize) {
    UpdateFooter(props);

    // Every row shows in full; the older bare array of rows is laid out side by side in the small style.
    SetProperties(PropertiesModel::CreateOrUpdate(Properties(), props.GetPropertyAsGiven("properties"),
                                                  {.Type = u"inline"_s, .ListStyle = u"small"_s}));
    SetActionAsync(action ? MakeCommand([action] {
        return JsActionsUtil::CallActionAndBlockInputAsync(action, u"ElementWithProperties.ActionAsync"_s);
    })
                          : nullptr);

    SetDescription(DescriptionOf(texts));

    const auto [caption, color] = HeadingOf(texts);
    auto heading = Make<TitleWithIconModel>(caption, icon);
    heading->ImageSize = Service::DeviceConfiguration->Icon16();
    heading->FontSize = headingFontSize;
    heading->FontFamily = Fonts::Medium;
    heading->SetColorStyle(color);
    SetHeadingText(std::move(heading));

    SetTags(JsListUtils::CheckAndReturn<TagModel>(props, "tags", Tags(),
                                                  [](const IJsObject& tag) { return Make<TagModel>(tag); }));
}

} // namespace Korvid
