#include "ui/pages/segments/tabs/TabModel.h"

#include "framework/observables/ChangeBatch.h"
#include "navigation/uris/NavigationUtils.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/elements/base/CustomElementModel.h"
#include "ui/pages/segments/actions/ContextActionsUtils.h"
#include "ui/pages/segments/infobar/InfoBarFactory.h"

namespace Korvid {

TabModel::TabModel(std::shared_ptr<IContextActionsModel> actions) {
    SetTabActions(std::move(actions));
}

TabModel::TabModel(QString id, std::shared_ptr<IContextActionsModel> actions) : id_(std::move(id)) {
    SetTabActions(std::move(actions));
}

TabModel::TabModel(JsObjectPtr tabProperties, JsObjectPtr tabChildren, Task<> pageInitialized)
    : id_(tabProperties ? tabProperties->GetOr("id", QString()) : QString()) {
    Update(std::move(tabProperties), std::move(tabChildren), std::move(pageInitialized), nullptr);
}

void TabModel::SetSections(Quillmark::ObjectList<ISectionModel> sections) {
    ContentParser::SetSections(std::move(sections));
}

void TabModel::SetCustomModels(Quillmark::ObjectList<ICustomElementModel> customModels) {
    ContentParser::SetCustomModels(std::move(customModels));
}

void TabModel::Update(JsObjectPtr tabChildren, Task<> pageInitialized, JsObjectPtr actions) {
    Update(nullptr, std::move(tabChildren), std::move(pageInitialized), std::move(actions));
}

void TabModel::Update(JsObjectPtr tabProperties, JsObjectPtr tabChildren, Task<> pageInitialized, JsObjectPtr actions) {
    QString actionsOwner = u""_s;
    QString caption = u""_s;
    JsObjectPtr infoBar;
    if (tabProperties) {
        actionsOwner = tabProperties->GetOr("id", u""_s);
        caption = tabProperties->GetOr("caption", u""_s);
        infoBar = AsJsObject(tabProperties->GetProperty("infoBar"));
        if (const JsObjectPtr own = AsJsObject(tabProperties->GetProperty("actions")))
            actions = own;
    }
    // Everything is read first, so that wrong input leaves the tab as it was. Views, and each section's layout of
    // its cards, see the new tab once it is all in place: once per update, not once per card that moved.
    const ChangeBatch batch;
    const ScriptLists::ReadPlace place({}, tabProperties ? Format("the tab '{}'", actionsOwner.left(80)) : QString());
    const auto infoBarRows = InfoBarFactory::ReadInfoBar(infoBar);
    auto tabActions = ContextActionsUtils::CreateOrUpdateContextActionsModel(actionsOwner, actions, TabActions());
    Content content = UpdateSectionsAndElements(tabChildren, std::move(pageInitialized));
    SetCaption(caption);
    SetInfoBarModel(InfoBarFactory::ApplyInfoBar(infoBarRows, InfoBarModel()));
    SetTabActions(std::move(tabActions));
    SetSections(std::move(content.Sections));
    SetCustomModels(std::move(content.CustomModels));
}

void TabModel::UpdateElementSelection(const std::optional<NavigationUri>& childPageUri) {
    for (const auto& slot : CustomModels()) {
        const auto element = std::dynamic_pointer_cast<CustomElementModel>(slot);
        if (!element)
            continue;
        const std::optional<NavigationUri> target = element->ActionUri();
        element->SetIsSelected(childPageUri && target && NavigationUtils::HasSameIdentity(*childPageUri, *target));
    }
}

} // namespace Korvid
