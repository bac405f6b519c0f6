/*
 * Copies the script's props into the footer, title, heading and text models. The first update
 * creates the two labels, and later ones only change their text.
 */
#include "ui/elements/description/DescriptionElementModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/title_with_icon/TitleWithIconActionFactory.h"

namespace Korvid {
namespace {

/// The label to keep, with the new text; a missing text empties it.
std::shared_ptr<LabelModel> WithText(std::shared_ptr<LabelModel> label, QString text) {
    // Only the first update finds no label.
    if (!label)
        return Make<LabelModel>(std::move(text));
    label->SetText(std::move(text));
    return label;
}

} // namespace

void DescriptionElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString title, icon, heading, description;
    JsObjectPtr action;
    props.GetProperties("title", title, "action", action, "icon", icon, "heading", heading, "description", description);
    // Opened before the first setter, so that footer, title and both labels change within one
    // batch.
    const ChangeBatch batch;
    UpdateFooter(props);
    SetTitle(TitleWithIconActionFactory::CreateOrUpdateTitleWithIconModel(Title(), title, icon, action));
    SetHeading(WithText(Heading(), heading));
    SetDescription(WithText(Description(), description));
}

} // namespace Korvid
