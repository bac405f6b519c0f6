#include "ui/pages/kinds/edit/EditPageValidation.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/CallbackAnswer.h"
#include "scripting/objects/IJsObject.h"
#include "ui/elements/base/ICustomElementModel.h"

namespace Korvid {

EditPageValidation::EditPageValidation(Slots slots, IEditablePageModel& page, ObservableObject* owner,
                                       std::function<void()> beforeSave)
    : slots_(std::move(slots)),
      beforeSave_(std::move(beforeSave)),
      handler_(Make<PageElementsValidationHandler>(slots_, page)),
      isValid_(PropertyIdentity(owner, "IsValid"), true),
      isAutoValidationOn_(PropertyIdentity(owner, "IsAutoValidationOn"), false) {}

void EditPageValidation::SetFunctions(JsObjectPtr validate, JsObjectPtr saveAsync) {
    thread_.Check();
    validate_ = std::move(validate);
    saveAsync_ = std::move(saveAsync);
}

bool EditPageValidation::IsValid() const {
    return isValid_.Get() && (!handler_ || handler_->IsValid());
}

void EditPageValidation::FollowCommits(std::function<void()> onValidCommit) {
    thread_.Check();
    validCommit_ = handler_->OnValidFinalizeElement.Subscribe(std::move(onValidCommit));
}

void EditPageValidation::EndAutoValidation() {
    thread_.Check();
    // The commits stay followed: a page that stays after its save turns auto-validation on again when a later save
    // is refused.
    isAutoValidationOn_.Set(false);
}

bool EditPageValidation::HaveInputsChanged() const {
    thread_.Check();
    return handler_ && !handler_->IsCurrentValueEqualsInitialValue();
}

EditPageValidation::Holder EditPageValidation::Values() const {
    thread_.Check();
    Holder holder;
    if (handler_)
        handler_->GetValues(holder);
    return holder;
}

void EditPageValidation::Dispose() {
    thread_.Check();
    validCommit_ = {};
    handler_.reset();
}

Task<ObjectList<ICustomElementModel>> EditPageValidation::SlotsWithModelsAsync() {
    thread_.Check();
    const ObjectList<ICustomElementModel> slots = slots_();
    for (const auto& slot : slots)
        co_await slot->GetModelAsync();
    co_return slots;
}

// A save that the page's verdict stops leaves the page validating each change, so the marks follow the corrections.
Task<bool> EditPageValidation::SaveOrKeepValidatingAsync() {
    thread_.Check();
    if (!co_await JudgeAsync(true)) {
        isAutoValidationOn_.Set(true);
        co_return false;
    }
    EndAutoValidation();
    co_return true;
}

Task<bool> EditPageValidation::SaveIfValidAsync() {
    thread_.Check();
    co_return co_await JudgeAsync(true);
}

Task<> EditPageValidation::ValidateAsync() {
    thread_.Check();
    co_await JudgeAsync(false);
}

Task<bool> EditPageValidation::JudgeAsync(bool isSave) {
    // Every slot of every tab has its model then, also those of tabs that were never shown, so that the handler sees
    // every edit. A failure while the slots are collected ends the calling action.
    co_await SlotsWithModelsAsync();
    // The verdicts on what was typed last. The commit of a field that the user just left may start a background
    // validation meanwhile, so the ticket is taken only after the wait: that one must not take the save's answer away.
    if (handler_)
        co_await handler_->WaitForVerdictsAsync();
    std::exception_ptr failure;
    // Taken when the values are read: a later read makes this verdict stale.
    std::optional<NewestWins::Ticket> verdict;
    try {
        if (!handler_)
            co_return false;
        Holder holder;
        verdict = verdicts_.Begin();
        handler_->Validate(holder);
        if (!holder.IsValid) {
            if (isSave)
                ShowSnackbar(Texts::General(u"EditPageSnackbarMessage_Validation_Invalid"_s));
        } else {
            const JsValidatePageResult result = co_await GetValidationResultAsync(holder);
            // A background validation that began meanwhile puts its verdict on show. A save still acts on its own
            // verdict, on the values that it read: the user asked for it and must see it saved or hear why not.
            const bool isShown = verdict->IsCurrent();
            if (!isShown && !isSave)
                co_return false;
            if (result.Result == u"valid") {
                if (isShown)
                    SetValidationFeedbackElements(std::nullopt);
                bool isValid = true;
                if (isSave) {
                    beforeSave_();
                    isValid = co_await SaveAsync(std::move(holder));
                }
                if (verdict->IsCurrent())
                    isValid_.Set(isValid);
                co_return isValid;
            }
            if (isShown && result.EditMessages)
                SetValidationFeedbackElements(result.EditMessages);
            if (isSave) {
                ShowSnackbar(JsValidatePageResult::ReasonOf(result.Message));
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await Service::ViewServices->ShowErrorOnErrorPageAsync(failure);
    if (!verdict || verdict->IsCurrent())
        isValid_.Set(false);
    co_return false;
}

void EditPageValidation::ShowSnackbar(const QString& message) {
    Service::ViewServices->ShowSnackbar(message, false);
}

Task<JsValidatePageResult> EditPageValidation::GetValidationResultAsync(Holder holder) {
    const JsObjectPtr validate = validate_;
    if (!validate)
        throw JsApiInvalidUsageException(u"The edit page has no validate function."_s);
    const Value returned = co_await validate->CallSynchronousThisAsync(
        {Value(std::move(holder.CurrentValues)), Value(std::move(holder.OriginalValues))});
    // An `async` validate, natural beside `saveAsync`, would otherwise be refused for a result that it lacks.
    if (const JsObjectPtr handle = AsJsObject(returned); handle) {
        const JsObjectPtr then = AsJsObject(co_await handle->GetPropertyAsync(u"then"_s));
        if (then && then->IsFunction())
            throw JsApiInvalidUsageException(
                u"validate function of the page must return its result at once, not a promise."_s);
    }
    const Value answer = co_await SnapshotAsync(returned);
    if (answer.IsNullOrUndefined())
        throw JsApiInvalidUsageException(u"validate function of the page must return an object."_s);
    const JsObjectPtr object = AsJsObject(answer);
    if (!object)
        throw CallbackAnswer::Refusing(u"validate"_s, u"the edit page"_s, u"an object"_s, answer);
    co_return JsValidatePageResult::FromScript(*object);
}

void EditPageValidation::SetValidationFeedbackElements(
    const std::optional<QList<JsValidatePageResultItem>>& editMessages) {
    if (handler_)
        handler_->SetValidationFeedback(editMessages);
}

Task<bool> EditPageValidation::SaveAsync(Holder holder) {
    std::exception_ptr failure;
    try {
        const JsObjectPtr save = saveAsync_;
        if (!save)
            throw JsApiInvalidUsageException(u"The edit page has no saveAsync function."_s);
        co_await save->CallAsyncThisAsync(
            {Value(std::move(holder.CurrentValues)), Value(std::move(holder.OriginalValues))});
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    co_await Service::ViewServices->ShowErrorOnErrorPageAsync(failure);
    co_return false;
}

} // namespace Korvid
