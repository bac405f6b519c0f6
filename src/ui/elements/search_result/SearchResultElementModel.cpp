#include "ui/elements/search_result/SearchResultElementModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/CachedJsObject.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/elements/search_result/SearchHitAction.h"

namespace Korvid {

void SearchResultElementModel::Update(const IJsObject& props, const IJsObject&) {
    JsObjectPtr icon;
    QString heading;
    QString description;
    JsObjectPtr tag;
    QString quantity;
    QString unit;
    JsFunctionPtr action;
    props.GetProperties("icon", icon, "heading", heading, "description", description, "tag", tag, "quantity", quantity,
                        "unit", unit, "actionAsync", action);
    const Value details = props.GetPropertyAsGiven("details");
    std::shared_ptr<ColoredIcon> coloredIcon;
    if (icon) {
        const ColorStyle style = ParseColorStyle(icon->GetOr("colorStyle", QString()), ColorStyle::Neutral);
        coloredIcon = Icon() ? Icon() : Make<ColoredIcon>();
        coloredIcon->Update(icon->GetOr("icon", QString()), style);
    }
    CaptionValueModels detailModels = HandleDetailsAndTag(Details(), details, tag);
    const ChangeBatch batch;
    SetIcon(std::move(coloredIcon));
    SetHeading(heading.isNull() ? u""_s : heading);
    SetDescription(description.isNull() ? u""_s : description);
    SetDetails(std::move(detailModels));
    SetQuantity(quantity);
    SetUnit(unit);
    SetActionAsync(SearchHitAction::MakeCommand(action));
}

void SearchResultElementModel::Update(JsObjectPtr props) {
    Update(props ? *props : *CachedJsObject::Empty(), *CachedJsObject::Empty());
}

CaptionValueModels SearchResultElementModel::HandleDetailsAndTag(const CaptionValueModels& current,
                                                                 const Value& details, const JsObjectPtr& tag) {
    CaptionValueModels plain;
    std::shared_ptr<TagCaptionValueModel> currentTag;
    for (const auto& model : current) {
        if (auto asTag = std::dynamic_pointer_cast<TagCaptionValueModel>(model))
            currentTag = std::move(asTag);
        else
            plain.push_back(model);
    }
    CaptionValueModels models = JsListUtils::CheckAndReturn<CaptionValueModel>(
        details, u"details"_s, plain, [](const IJsObject& entry) { return Make<CaptionValueModel>(entry); });
    if (tag) {
        if (currentTag)
            currentTag->Update(*tag);
        else
            currentTag = Make<TagCaptionValueModel>(*tag);
        models.push_back(std::move(currentTag));
    }
    return models;
}

} // namespace Korvid
