#include "ui/pages/headers/simple/SimpleHeaderModel.h"

#include "scripting/objects/IJsObject.h"
#include "ui/controls/action_buttons/ButtonFactory.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

SimpleHeaderModel::SimpleHeaderModel(const IJsObject& header, const std::shared_ptr<IBasePageModel>& page)
    : TabbedHeaderModelBase(page) {
    Update(header);
}

SimpleHeaderModel::SimpleHeaderModel(const std::shared_ptr<IBasePageModel>& page, QString title,
                                     std::shared_ptr<ImageButtonExModel> button)
    : TabbedHeaderModelBase(page) {
    SetTitle(std::move(title));
    SetButtonModel(std::move(button));
}

void SimpleHeaderModel::Update(const IJsObject& header) {
    QString title, colorStyle;
    JsObjectPtr action;
    header.GetProperties("title", title, "colorStyle", colorStyle, "action", action);
    SetTitle(title);
    SetColorStyle(colorStyle);
    // The same button for the model's whole life, so a running action is not started again by a tap after an update.
    SetButtonModel(ButtonFactory::CreateOrUpdateButtonModel(ButtonModel(), action, Icon::More));
}

} // namespace Korvid
