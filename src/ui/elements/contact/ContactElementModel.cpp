/*
 * Turns a script's contact definition into a title, texts, a tap command and up to three menu
 * buttons. Update walks the table of kinds, and ActionFor builds a button for each kind that the
 * script gives, with its menu from EntriesFor. The menus hold all they need to launch a target or
 * call the script, so a press only has to display them.
 */
#include "ui/elements/contact/ContactElementModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/commands/Commands.h"
#include "framework/observables/ChangeBatch.h"
#include "framework/support/Format.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/CachedJsObject.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/controls/title_with_icon/TitleWithIconActionFactory.h"
#include "ui/menus/items/NativePopupMenuItemModel.h"
#include "ui/theme/actions/JsActionsUtil.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {
namespace {

using ContactLaunch::Kind;

// Ties a kind of launch to its key under the script's `actions` and to what its button shows.
// EntryId serves only the short form, where the target is a plain string without an id of its own.
// CaptionKey is a text key, looked up when a button is built rather than when the table is.
struct ActionKind {
    Kind Launch;
    const char* Key;
    QLatin1StringView ButtonId;
    QLatin1StringView EntryId;
    QLatin1StringView Icon;
    const char* CaptionKey;
};

// In the order in which the buttons stand, whatever the order of the script's keys.
const ActionKind Kinds[] = {
    {Kind::Call, "call", ContactElementModel::CallActionId, ContactElementModel::CallMenuItemActionId, Icon::Phone,
     "ContactElementModel_Update_Call"},
    {Kind::Route, "route", ContactElementModel::RouteActionId, ContactElementModel::RouteMenuItemActionId,
     Icon::Location, "ContactElementModel_Update_Route"},
    {Kind::Message, "message", ContactElementModel::MessageActionId, ContactElementModel::MessageMenuItemActionId,
     Icon::Envelope, "ContactElementModel_Update_Message"},
};

// The result of the search is dereferenced unchecked, so every kind passed in must have a row in
// the table.
const ActionKind& KindOf(Kind kind) {
    return *std::ranges::find(Kinds, kind, &ActionKind::Launch);
}

std::shared_ptr<PopupMenuItemModelBase> EntryOf(QString id, QString icon, QString caption,
                                                std::function<Task<>()> action) {
    return Make<NativePopupMenuItemModel>(NativePopupItem{.Id = std::move(id),
                                                          .Caption = std::move(caption),
                                                          .IconName = std::move(icon),
                                                          .ActionAsync = std::move(action),
                                                          .ActionType = ActionType::Action});
}

// The target is kept by value because the function runs when the entry is chosen, long after the
// update that made it has returned.
std::function<Task<>()> LaunchOf(Kind kind, QString target) {
    return [kind, target = std::move(target)] { return ContactLaunch::LaunchAsync(kind, target); };
}

} // namespace

// Reads nothing from the script: the entries are those of the update that made this action.
Task<> ContactElementActionModel::ShowMenuAsync(QQuickItem* anchor) const {
    return Service::ViewServices->DisplayPopupMenuAsync(Entries, anchor, {});
}

// A contact takes no children, so they are dropped here and the props alone decide.
void ContactElementModel::Update(const IJsObject& props, const IJsObject&) {
    Update(props);
}

void ContactElementModel::Update(const IJsObject& props) {
    QString title, icon, caption, text1, text2;
    JsObjectPtr actions;
    JsFunctionPtr actionAsync;
    props.GetProperties("title", title, "icon", icon, "caption", caption, "text1", text1, "text2", text2, "actions",
                        actions, "actionAsync", actionAsync);
    // The menus are built first, so that a wrong target changes nothing.
    ContactElementActionModels buttons;
    // A key that is missing, null or undefined gives no button, and without `actions` there are
    // none at all. For example, `{message: "a", call: "b"}` gives the call button first, then the
    // message button.
    for (const ActionKind& kind : Kinds) {
        const Value value = actions ? actions->GetProperty(kind.Key) : Value();
        if (!value.IsNullOrUndefined())
            buttons.append(ActionFor(kind.Launch, value));
    }
    // Everything that can reject the definition's actions has run by now. The buttons are replaced
    // as a whole, never merged with the earlier ones.
    const ChangeBatch batch;
    SetTitle(TitleWithIconActionFactory::CreateOrUpdateTitleWithIconModel(Title(), title, icon, nullptr));
    SetCaption(caption);
    SetText1(text1);
    SetText2(text2);
    SetContactTapCommand(actionAsync ? Quillmark::MakeCommand([actionAsync] {
        return JsActionsUtil::CallActionAndBlockInputAsync(actionAsync, u"ElementWithProperties.ActionAsync"_s);
    })
                                     : nullptr);
    SetActions(std::move(buttons));
}

// The kind's icon goes both to the button and to each of its targets; only the script's own
// `content` entry brings another.
std::shared_ptr<const ContactElementActionModel> ContactElementModel::ActionFor(Kind launch, const Value& value) {
    const ActionKind& kind = KindOf(launch);
    return std::make_shared<const ContactElementActionModel>(
        ContactElementActionModel{.Id = kind.ButtonId,
                                  .Icon = kind.Icon,
                                  .Caption = Texts::General(QString::fromLatin1(kind.CaptionKey)),
                                  .Entries = EntriesFor(launch, kind.EntryId, kind.Icon, value)});
}

// Accepts a plain string, or an object with `value` and an optional `content`. Throws
// JsApiInvalidUsageException on an incomplete object, which ends the whole update.
MenuItemList ContactElementModel::EntriesFor(Kind kind, const QString& entryId, const QString& icon,
                                             const Value& value) {
    MenuItemList entries;
    // The short form: "123" under `call` gives one entry with the caption "123" that launches
    // "123", under the table's entry id.
    if (value.IsString()) {
        entries.append(EntryOf(entryId, icon, value.ToString(), LaunchOf(kind, value.ToString())));
        return entries;
    }
    const JsObjectPtr object = AsJsObject(value);
    // A number or a flag gives a button with an empty menu.
    if (!object)
        return entries;
    // Required even when `content` is given, so an object with `content` alone is rejected.
    const Value targets = object->GetProperty("value");
    if (targets.IsNullOrUndefined())
        throw JsApiInvalidUsageException(u"value of contact element action cannot be null."_s);
    for (const Value& each : ScriptLists::Read(targets, Format("actions.{}.value", KindOf(kind).Key))) {
        const JsObjectPtr target = AsJsObject(each);
        // An item that is not an object leaves both values null and so fails the check below;
        // plain strings are accepted only in place of the whole object, not inside the list.
        const Value id = target ? target->GetProperty("id") : Value();
        const Value text = target ? target->GetProperty("value") : Value();
        if (id.IsNullOrUndefined() || text.IsNullOrUndefined())
            throw JsApiInvalidUsageException(
                u"id' and value' cannot be null, the contact element action object's id' was null"_s);
        // The target's text is both what the menu shows and what is launched; the id only
        // identifies the entry.
        entries.append(EntryOf(id.ToString(), icon, text.ToString(), LaunchOf(kind, text.ToString())));
    }
    if (const auto content = object->Get<JsObjectPtr>("content")) {
        QString id, caption, contentIcon;
        JsFunctionPtr action;
        content->GetProperties("id", id, "caption", caption, "icon", contentIcon, "actionAsync", action);
        if (id.isNull() || caption.isNull() || contentIcon.isNull() || !action)
            throw JsApiInvalidUsageException(
                u"check 'content' properties, no property should be null or empty. Check and make sure that id, "
                "caption, icon and actionAsync is not null."_s);
        // Calls the script's function instead of launching a target, and is appended last so that
        // it stands below the targets.
        entries.append(EntryOf(id, contentIcon, caption, [action] { return JsActionsUtil::CallActionAsync(action); }));
    }
    // Has to come after `content` is added, so that its id is compared with those of the targets
    // too.
    JsListUtils::VerifyDuplicateIds(entries);
    return entries;
}

} // namespace Korvid
