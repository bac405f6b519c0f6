/*
 * Fills a one-line header with its action button, either from a script's Definition or from values
 * given by code. Read parses the whole header, button included, before Apply touches the model, so
 * an error in the action leaves the old title and colours standing.
 */
#include "ui/pages/headers/simple/SimpleHeaderModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

SimpleHeaderModel::SimpleHeaderModel(const Definition& definition, const std::shared_ptr<IBasePageModel>& page)
    : TabbedHeaderModelBase(page) {
    Apply(definition);
}

// Sets no colour style, unlike Apply. The given button becomes the model's own, and a later Apply
// writes into it instead of making another.
SimpleHeaderModel::SimpleHeaderModel(const std::shared_ptr<IBasePageModel>& page, QString title,
                                     std::shared_ptr<ImageButtonExModel> button)
    : TabbedHeaderModelBase(page) {
    SetTitle(std::move(title));
    SetButtonModel(std::move(button));
}

SimpleHeaderModel::Definition SimpleHeaderModel::Read(const IJsObject& header) {
    Definition definition;
    JsObjectPtr action;
    header.GetProperties("title", definition.Title, "colorStyle", definition.ColorStyle, "action", action);
    definition.Button = ButtonFactory::ReadButton(action, Icon::More);
    return definition;
}

void SimpleHeaderModel::Apply(const Definition& definition) {
    const ChangeBatch batch;
    SetTitle(definition.Title);
    SetColorStyle(definition.ColorStyle);
    // The same button for the model's whole life, so a running action is not started again by a tap after an update.
    if (!ButtonModel())
        SetButtonModel(Make<ImageButtonExModel>());
    // Runs on the first Apply as well as on later ones, so a new button and a kept one are filled
    // in the same way.
    ButtonFactory::ApplyButton(*ButtonModel(), definition.Button);
}

void SimpleHeaderModel::Update(const IJsObject& header) {
    Apply(Read(header));
}

} // namespace Korvid
