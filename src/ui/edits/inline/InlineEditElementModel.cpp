/*
 * Applies a script's props to the card, keeps or replaces the one edit inside it, and passes the
 * edit's commits to the script. Update does the synchronous part and leaves a new edit's props for
 * UpdateAsync, which has to follow it. Follow subscribes to the edit's commits, and each valid one
 * starts a detached SaveAsync with the save function held at that moment. The saves then queue on
 * a mutex.
 */
#include "ui/edits/inline/InlineEditElementModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "framework/observables/ChangeBatch.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/controls/title_with_icon/TitleWithIconActionFactory.h"
#include "ui/edits/typed/ReadOnlyFlag.h"
#include "ui/elements/factory/IUiIntrinsicElementFactory.h"
#include "ui/theme/actions/JsActionsUtil.h"

namespace Korvid {

void InlineEditElementModel::Update(const IJsObject& props, const IJsObject& children) {
    QString title, icon, description;
    JsObjectPtr action;
    JsFunctionPtr save;
    ReadOnlyFlag readOnlyProp;
    props.GetProperties("title", title, "action", action, "icon", icon, "description", description, "readOnly",
                        readOnlyProp, "saveAsync", save);
    const bool readOnly = readOnlyProp.IsSet;

    // A missing list comes as an empty object; one with members is an edit written where its array goes.
    const ValueMap members = children.IsArray() ? ValueMap() : children.ToDictionary();
    if (!members.IsEmpty())
        ScriptLists::TellSkipped(u"children"_s, u"an array"_s, Value(members));
    const ValueList items = children.IsArray() ? children.ToArray() : ValueList();
    // Only the first child counts. Without one the current edit stays as it is, while title,
    // description, footer and save function still change.
    const JsObjectPtr child = items.isEmpty() ? nullptr : AsJsObject(items.first());
    const QString type = child ? child->GetOr("type", QString()) : QString();
    const JsObjectPtr editProps = child ? child->GetOrEmpty("props") : nullptr;
    const QString id = editProps ? editProps->GetOr("id", QString()) : QString();
    const auto kept = EditModel();
    // Children without an id compare as equal, so the type alone decides for them; a changed id,
    // say "a" to "b", makes a new edit even for the same type.
    const bool keepsEdit = child && kept && type == editType_ && id == editId_;
    // A new edit is made before anything changes: a child that is no edit leaves the card as it was.
    std::shared_ptr<EditModelBase> created;
    if (child && !keepsEdit) {
        created = std::dynamic_pointer_cast<EditModelBase>(
            Service::UiIntrinsicElementFactory->GetModel(type, *editProps, *child->GetOrEmpty("children")));
        if (!created)
            throw JsApiInvalidUsageException(u"Only edits can be used as child of an inline edit element"_s);
    }

    // Opened after the last throw for a wrong child.
    const ChangeBatch batch;
    UpdateFooter(props);
    SetTitle(TitleWithIconActionFactory::CreateOrUpdateTitleWithIconModel(Title(), title, icon, action));
    SetDescription(description);
    if (keepsEdit) {
        // The value first, so that the edit's own update judges the new value.
        kept->UpdateValueFromParentInlineEditElement(*editProps);
        kept->Update(*editProps, *child->GetOrEmpty("children"));
        kept->SetParentReadOnly(readOnly);
    } else if (created) {
        editType_ = type;
        editId_ = id;
        // Marks that UpdateAsync has work to do; a kept edit sets nothing here.
        newEditProps_ = editProps;
        created->SetParentReadOnly(readOnly);
        Follow(created);
        SetEditModel(std::move(created));
    }
    saveFunction_ = save;
}

Task<> InlineEditElementModel::UpdateAsync(JsObjectPtr) {
    // The exchange clears the props, so a second call does not update the same edit again.
    if (const JsObjectPtr props = std::exchange(newEditProps_, nullptr); props && EditModel())
        co_await EditModel()->UpdateAsync(props);
}

void InlineEditElementModel::Follow(const std::shared_ptr<EditModelBase>& edit) {
    // The edit that this one replaces commits nothing more that is saved here.
    commits_ =
        edit->ValueCommittedEvent.Subscribe([this](IEditAsPageElement* sender, const ValueChangedEventArgs& args) {
            const auto* edit = dynamic_cast<EditModelBase*>(sender);
            // The function is looked up at commit time, so an edit that is kept saves through the
            // latest definition's function.
            if (!edit || !edit->IsValid() || !saveFunction_)
                return;
            Detach(SaveAsync(Shared(this), saveFunction_, args.Value));
        });
}

Task<> InlineEditElementModel::SaveAsync(std::shared_ptr<InlineEditElementModel> self, JsObjectPtr save, Value value) {
    // The shared `self` keeps the mutex alive while a detached save waits or runs. The turn lasts
    // until the function ends, so after a failure the next save also waits for the error page
    // call.
    const auto turn = co_await self->saves_.LockAsync();
    std::exception_ptr failure;
    try {
        co_await save->CallAsyncThisAsync({std::move(value)});
    } catch (...) {
        // A handler cannot co_await, so the exception is carried out of it and shown below.
        failure = std::current_exception();
    }
    if (failure)
        co_await Service::ViewServices->ShowErrorOnErrorPageAsync(
            failure, JsActionsUtil::ThrownMessage(u"EditCard.SaveAsync"_s));
}

} // namespace Korvid
