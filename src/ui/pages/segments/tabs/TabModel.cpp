/*
 * Turns a tab's script objects into its caption, info bar, actions, sections and slots in two
 * steps. Read gathers everything into a Definition and leaves the tab as it is; Apply then
 * installs that Definition in one batch. Update runs the two back to back, so input that makes
 * Read throw never reaches Apply. Selection is separate and works on the slots installed last.
 */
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

// The id is stored here and stays: a later Update whose properties carry another "id" does not
// change it. Null properties give an empty id.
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
    // With null properties, Read leaves the caption empty, finds no info bar and uses the actions
    // passed in.
    Update(nullptr, std::move(tabChildren), std::move(pageInitialized), std::move(actions));
}

void TabModel::Update(JsObjectPtr tabProperties, JsObjectPtr tabChildren, Task<> pageInitialized, JsObjectPtr actions) {
    Apply(Read(tabProperties, tabChildren, std::move(pageInitialized), std::move(actions)));
}

TabModel::Definition TabModel::Read(const JsObjectPtr& tabProperties, const JsObjectPtr& tabChildren,
                                    Task<> pageInitialized, JsObjectPtr actions) const {
    QString actionsOwner = u""_s;
    Definition definition{.Caption = u""_s};
    JsObjectPtr infoBar;
    if (tabProperties) {
        actionsOwner = tabProperties->GetOr("id", u""_s);
        definition.Caption = tabProperties->GetOr("caption", u""_s);
        infoBar = tabProperties->Get<JsObjectPtr>("infoBar");
        // The tab's own actions win; without them the ones passed in stay.
        if (const JsObjectPtr own = tabProperties->Get<JsObjectPtr>("actions"))
            actions = own;
    }
    // At most 80 characters of the id go into this text, so a very long id cannot swell it.
    const ScriptLists::ReadPlace place({}, tabProperties ? Format("the tab '{}'", actionsOwner.left(80)) : QString());
    definition.InfoBarRows = InfoBarFactory::ReadInfoBar(infoBar);
    definition.Actions = ContextActionsUtils::CreateContextActionsModel(actionsOwner, actions);
    definition.ActionsProps = std::move(actions);
    definition.Children = ReadSectionsAndElements(tabChildren, std::move(pageInitialized));
    return definition;
}

void TabModel::Apply(Definition definition) {
    // Views, and each section's layout of its cards, see the new tab once it is all in place: once per update, not
    // once per card that moved.
    const ChangeBatch batch;
    // Needs a definition whose Children is set, as Read sets it.
    Content content = ContentParser::Apply(*definition.Children);
    SetCaption(definition.Caption);
    SetInfoBarModel(InfoBarFactory::ApplyInfoBar(definition.InfoBarRows, InfoBarModel()));
    SetTabActions(ContextActionsUtils::KeepOrReplaceContextActionsModel(std::move(definition.Actions),
                                                                        definition.ActionsProps, TabActions()));
    SetSections(std::move(content.Sections));
    SetCustomModels(std::move(content.CustomModels));
}

void TabModel::UpdateElementSelection(const std::optional<NavigationUri>& childPageUri) {
    for (const auto& slot : CustomModels()) {
        const auto element = std::dynamic_pointer_cast<CustomElementModel>(slot);
        // A null slot or one of another type fails the cast and is passed over.
        if (!element)
            continue;
        const std::optional<NavigationUri> target = element->ActionUri();
        // Set on unselected cards too, which clears an earlier selection. Without a child page
        // each card gets false, and so does a card without a target, before either optional is
        // dereferenced.
        element->SetIsSelected(childPageUri && target && NavigationUtils::HasSameIdentity(*childPageUri, *target));
    }
}

} // namespace Korvid
