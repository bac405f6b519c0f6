/*
 * Keeps the list of edits now on a page and passes values, validation and change notices between
 * them, the page and the script. The constructor's subscription feeds Track, which rebuilds the
 * list and the event subscriptions whenever the slots or their models change. Committed values
 * come back through those events, are told to the tracked edits and may start a validation. Faulty
 * ids are noted while tracking but thrown by Validate.
 */
#include "ui/pages/frame/validation/PageElementsValidationHandler.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/observables/Observe.h"
#include "navigation/IViewServices.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/AuthorWarnings.h"
#include "ui/edits/base/IEditAsPageElement.h"
#include "ui/edits/base/IValidationElement.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/base/ICustomElementModel.h"
#include "ui/pages/frame/IEditablePageModel.h"

namespace Korvid {

PageElementsValidationHandler::PageElementsValidationHandler(std::function<ObjectList<ICustomElementModel>()> slots,
                                                             IEditablePageModel& page)
    : page_(page) {
    // Follows the slots and each slot's model, so that an edit that is replaced, or that becomes an error element,
    // is no longer the one that the page validates and saves.
    subscriptions_ += Follow([slots = std::move(slots)] { return CollectEdits(slots()); },
                             [this](QList<TrackedEdit> edits) { Track(std::move(edits)); });
}

PageElementsValidationHandler::~PageElementsValidationHandler() = default;

// Null for a model that is no validation element, and for a null model, as the cast then gives
// null; callers take that as "no edit here".
std::shared_ptr<IEditAsPageElement>
PageElementsValidationHandler::EditOf(const std::shared_ptr<ElementModelBase>& model) {
    const auto element = std::dynamic_pointer_cast<IValidationElement>(model);
    return element ? element->GetEdit() : nullptr;
}

// A model without an edit is passed over quietly. Only a ScriptOptionException is reworded with
// the id; other exceptions reach the caller unchanged.
Task<> PageElementsValidationHandler::UpdateValueAsync(std::shared_ptr<ElementModelBase> model, QString id,
                                                       Value value) {
    const auto edit = EditOf(model);
    if (!edit)
        co_return;
    std::exception_ptr refusal;
    try {
        co_await edit->UpdateValueAsync(std::move(value));
    } catch (const ScriptOptionException& error) {
        // The edit says what it takes; the script learns which of its values it was.
        refusal = std::make_exception_ptr(error.Of(id));
    }
    if (refusal)
        std::rethrow_exception(refusal);
}

// Works on the slots passed in, not on edits_, and awaits each model, so an edit whose model is
// still being made gets its value too. Updates run one after another: when an edit refuses its
// value, those before it keep theirs and the later ones are not reached.
Task<> PageElementsValidationHandler::UpdateValuesAsync(ObjectList<ICustomElementModel> slots, ValueMap values) {
    QStringList editIds;
    for (const auto& slot : slots) {
        const std::shared_ptr<ElementModelBase> model = co_await slot->GetModelAsync();
        if (!EditOf(model))
            continue;
        editIds.append(slot->Id());
        for (const auto& [id, value] : values) {
            if (id == slot->Id())
                co_await UpdateValueAsync(model, id, value);
        }
    }
    // With edits a and b on screen and values for a and x, a is updated and x ends up here.
    QStringList unknown;
    for (const auto& [id, value] : values) {
        if (!editIds.contains(id))
            unknown.append(u'\'' + id + u'\'');
    }
    if (unknown.isEmpty())
        co_return;
    // Slots may share an id, and the warning should name it once. The quotes are added after the
    // lookup above, which compares bare ids.
    editIds.removeDuplicates();
    for (QString& id : editIds)
        id = u'\'' + id + u'\'';
    // The call goes on without them, as a value for an edit that a page shows only at times does; the author hears of
    // it.
    WarnAuthorOnce(u"updateData names no edit on screen of the id %1, and leaves it; the edits on screen are %2."_s.arg(
        unknown.join(u", "_s), editIds.isEmpty() ? u"none"_s : editIds.join(u", "_s)));
}

// Uses no state of the handler, and reads the models as they are at this moment without waiting
// for them; a later change of a model brings a new list through the subscription.
QList<PageElementsValidationHandler::TrackedEdit>
PageElementsValidationHandler::CollectEdits(const ObjectList<ICustomElementModel>& slots) {
    QList<TrackedEdit> edits;
    for (const auto& slot : slots) {
        if (const auto edit = EditOf(slot->Model()))
            edits.append({slot->Id(), edit, slot->ElementType()});
    }
    return edits;
}

// Starts from nothing each time, so an edit that left is no longer listened to, and an id fault
// that the new list lacks is forgotten. For the ids a, b, a it keeps the first a and b, and notes
// a as duplicated.
void PageElementsValidationHandler::Track(QList<TrackedEdit> edits) {
    editSubscriptions_.Clear();
    edits_.clear();
    duplicatedId_.clear();
    typeWithoutId_.reset();
    for (TrackedEdit& tracked : edits) {
        if (tracked.Id.isEmpty()) {
            if (!typeWithoutId_)
                typeWithoutId_ = tracked.Type;
            // Edits without an id never enter edits_, so the lookups by id cannot meet an empty
            // one. The first such type is kept for the error.
            continue;
        }
        // Looks among the edits taken so far in this pass, so the first edit of an id wins and
        // later ones get no subscription.
        if (GetEditById(tracked.Id)) {
            if (duplicatedId_.isEmpty())
                duplicatedId_ = tracked.Id;
            continue;
        }
        editSubscriptions_ += tracked.Edit->ValueCommittedEvent.Subscribe(
            [this](IEditAsPageElement* sender, const ValueChangedEventArgs&) { OnValueCommitted(sender); });
        // Children are listened to but not listed in edits_: their values are not collected on
        // their own, and their commits go to a separate handler.
        for (const auto& child : tracked.Edit->ChildEdits().value_or(EditList())) {
            editSubscriptions_ += child->ValueCommittedEvent.Subscribe(
                [this](IEditAsPageElement* sender, const ValueChangedEventArgs&) { OnChildValueCommitted(sender); });
        }
        // Last, because the move empties `tracked`, which the subscriptions above still read.
        edits_.append(std::move(tracked));
    }
}

std::shared_ptr<IEditAsPageElement> PageElementsValidationHandler::GetEditById(const QString& elementId) const {
    for (const TrackedEdit& tracked : edits_) {
        if (tracked.Id == elementId)
            return tracked.Edit;
    }
    return nullptr;
}

// The id faults throw before any edit is asked or the holder is touched. After that the holder
// receives the verdict and the values, and the page's validity is set from it.
void PageElementsValidationHandler::Validate(ValidationElementValidatorHolder& holder) {
    if (!duplicatedId_.isEmpty()) {
        throw JsApiInvalidUsageException(u"Id '"_s + duplicatedId_ +
                                         u"' is used more than once. The ids on a page must be unique."_s);
    }
    // Its value would reach no save, and leaving would lose it without a question.
    if (typeWithoutId_) {
        throw JsApiInvalidUsageException(u"An edit of type '%1' has no id, so its value cannot be saved. Every edit on "
                                         u"the page needs an id."_s.arg(Excerpt(*typeWithoutId_)));
    }
    for (const TrackedEdit& tracked : edits_) {
        Log::LogTrace("Is edit with id '{}' valid?: {}", tracked.Id, [&] { return tracked.Edit->IsValid(); });
        Log::LogTrace("Current value of edit with id '{}': {}", tracked.Id,
                      [&] { return Excerpt(tracked.Edit->CurrentValue()); });
        // A read-only edit's value is no longer the user's to mend: a fault judged before a render locked it must
        // not keep the page from being saved for good.
        const bool readOnly = tracked.Edit->EditReadOnly() || tracked.Edit->ParentReadOnly();
        // The loop goes on after a fault, so every invalid edit that the user can change gets its
        // notice, not just the first. IsValid is only ever lowered here, so a false set by the
        // caller stands.
        if (!readOnly && !tracked.Edit->IsValid()) {
            holder.IsValid = false;
            tracked.Edit->NotifyAboutValidation();
        }
    }
    // Values are collected for an invalid page too, and for read-only edits.
    GetValues(holder);
    SetIsValid(holder.IsValid);
}

Task<> PageElementsValidationHandler::WaitForVerdictsAsync() {
    // Holds the handler through the waits, during which its owner may let it go.
    const auto self = Shared(this);
    // A copy: a slot may bring another edit meanwhile, which the caller's validation then reads as it stands.
    const QList<TrackedEdit> edits = edits_;
    for (const TrackedEdit& tracked : edits)
        co_await WaitForVerdictsAsync(tracked.Edit);
}

// Goes down through the children at any depth and waits for them before the edit itself, one at a
// time.
Task<> PageElementsValidationHandler::WaitForVerdictsAsync(std::shared_ptr<IEditAsPageElement> edit) {
    if (const std::optional<EditList> children = edit->ChildEdits()) {
        for (const auto& child : *children)
            co_await WaitForVerdictsAsync(child);
    }
    co_await edit->WaitForVerdictAsync();
}

// Both maps get the same keys, so a caller can compare current and original value id by id.
void PageElementsValidationHandler::GetValues(ValidationElementValidatorHolder& holder) const {
    for (const TrackedEdit& tracked : edits_) {
        holder.CurrentValues.Set(tracked.Id, tracked.Edit->CurrentValue());
        holder.OriginalValues.Set(tracked.Id, tracked.Edit->OriginalValue());
    }
}

// An id that no tracked edit has is logged and otherwise ignored.
void PageElementsValidationHandler::SetErrorForElement(bool isError, const QString& elementId,
                                                       const std::optional<QString>& errorMessage) {
    if (const auto edit = GetEditById(elementId)) {
        edit->SetValidationFeedback(isError, errorMessage);
        return;
    }
    Log::LogWarn("[PageElementsValidationHandler] Could not find element with id ${}", elementId);
}

void PageElementsValidationHandler::SetValidationFeedback(
    const std::optional<QList<JsValidatePageResultItem>>& editMessages) {
    // A copy: an edit may change the page while it takes its message.
    const QList<TrackedEdit> edits = edits_;
    for (const TrackedEdit& tracked : edits) {
        bool named = false;
        // Does not stop at the first match: two messages for one id are both given to the edit, in
        // the script's order. Messages for ids not on the page match nothing and are dropped.
        for (const JsValidatePageResultItem& item : editMessages.value_or(QList<JsValidatePageResultItem>())) {
            if (item.Id != tracked.Id)
                continue;
            tracked.Edit->SetValidationFeedback(true, item.Message);
            named = true;
        }
        // An edit without a message is cleared, so that a complaint from an earlier validation
        // does not stay on it.
        if (!named)
            tracked.Edit->SetValidationFeedback(false, std::nullopt);
    }
}

// True for a page without tracked edits, as all_of is for an empty range.
bool PageElementsValidationHandler::IsCurrentValueEqualsInitialValue() const {
    return std::ranges::all_of(
        edits_, [](const TrackedEdit& tracked) { return tracked.Edit->IsCurrentValueEqualsInitialValue(); });
}

void PageElementsValidationHandler::NotifyAll(const QString& changedId) {
    // A copy: an edit may change the page while it hears of the change.
    const QList<TrackedEdit> edits = edits_;
    for (const TrackedEdit& tracked : edits)
        tracked.Edit->NotifyAboutChangedValueOfEdit(changedId);
}

// The other edits hear of the change first, even with auto validation off, so that the validation
// sees what they made of it.
void PageElementsValidationHandler::OnValueCommitted(IEditAsPageElement* sender) {
    const auto found =
        std::ranges::find_if(edits_, [&](const TrackedEdit& tracked) { return tracked.Edit.get() == sender; });
    // The event brings the edit and not its id, so it is found by address; an edit no longer
    // listed is announced with an empty id.
    NotifyAll(found == edits_.end() ? QString() : found->Id);
    if (!page_.IsAutoValidationOn())
        return;
    // Validate throws for faulty ids, and no caller awaits this event handler, so the exception
    // goes to the error page instead of into the edit that raised the event.
    try {
        ValidationElementValidatorHolder holder;
        Validate(holder);
        if (IsValid())
            OnValidFinalizeElement.Raise();
    } catch (...) {
        Detach(Service::ViewServices->ShowErrorOnErrorPageAsync(std::current_exception()));
    }
}

// Tells the tracked edits, the parent among them, which child changed. It starts no validation
// itself.
void PageElementsValidationHandler::OnChildValueCommitted(IEditAsPageElement* sender) {
    NotifyAll(sender->ChildEditId());
}

} // namespace Korvid
