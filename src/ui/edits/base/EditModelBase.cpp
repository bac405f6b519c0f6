#include "ui/edits/base/EditModelBase.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/guid/IGuidService.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/tasks/DueCommits.h"
#include "framework/tasks/Timers.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/edits/utils/EditUtils.h"
#include "ui/theme/actions/JsActionsUtil.h"

namespace Korvid {

EditModelBase::EditModelBase() : internalId_(Service::GuidService->NewGuidAsString()) {}

void EditModelBase::SetEditReadOnly(bool readOnly) {
    // The hand-down compares with the old flag, so it comes before the store.
    AssignEditReadOnlyOnChildEdits(readOnly);
    ResetFocusOnReadOnly(readOnly);
    editReadOnly_.Set(readOnly);
}

void EditModelBase::SetParentReadOnly(bool readOnly) {
    AssignParentReadOnlyOnChildEdits(readOnly);
    ResetFocusOnReadOnly(readOnly);
    parentReadOnly_.Set(readOnly);
}

void EditModelBase::AssignEditReadOnlyOnChildEdits(bool readOnly) {
    if (editReadOnly_.Get() == readOnly)
        return;
    if (const auto children = ChildEdits())
        for (const auto& child : *children)
            child->SetEditReadOnly(readOnly);
}

void EditModelBase::AssignParentReadOnlyOnChildEdits(bool readOnly) {
    if (parentReadOnly_.Get() == readOnly)
        return;
    if (const auto children = ChildEdits())
        for (const auto& child : *children)
            child->SetParentReadOnly(readOnly);
}

void EditModelBase::SetValidationFeedback(bool isError, const std::optional<QString>& message) {
    if (isError)
        SetShallEditAdaptAppearance(true);
    SetPageValidationResult(isError ? std::optional(message.value_or(QString(u""_s))) : std::nullopt);
    SetValidationFeedbackOnChildEdits(isError, message);
}

void EditModelBase::SetValidationFeedbackOnChildEdits(bool isError, const std::optional<QString>&) {
    if (const auto children = ChildEdits())
        for (const auto& child : *children)
            child->SetValidationFeedback(isError, std::nullopt);
}

std::shared_ptr<IEditAsPageElement> EditModelBase::GetEdit() {
    return Shared(this);
}

void EditModelBase::CompareValueAndIsNullAllowed(const Value& value, bool isNullAllowed) {
    if (value.IsNullOrUndefined() && !isNullAllowed)
        throw JsApiInvalidUsageException(u"You can not use null as value when isNullAllowed=false"_s);
}

Task<> EditModelBase::WaitForValidationAsync() {
    // A validation that starts while the last one ends is waited for as well.
    while (validationFinished_)
        co_await validationFinished_->GetTask();
}

void EditModelBase::CommitValidValue(ValueChangedSource source) {
    // The value is taken now, before any waiting.
    Detach(TriggerValueCommittedEventAsync({CurrentValue(), source}));
}

std::vector<std::shared_ptr<EditModelBase>> EditModelBase::HoldWithParents() {
    std::vector<std::shared_ptr<EditModelBase>> held;
    for (EditModelBase* edit = this; edit; edit = edit->ParentEdit())
        held.push_back(Shared(edit));
    return held;
}

Task<> EditModelBase::TriggerValueCommittedEventAsync(ValueChangedEventArgs args) {
    const auto held = HoldWithParents();
    // Until the script has taken the value, and saved it if it does.
    const Subscription due = DueCommits::Begin();
    if (IsValidating()) {
        // IsValid still speaks of an earlier value until the running validation has stored its result.
        co_await WaitForValidationAsync();
        if (!EditUtils::EqualValues(CurrentValue(), args.Value))
            co_return;
    }
    // The gate's own test stores the value as committed, so it comes last: an invalid or read-only edit keeps its
    // change for a later commit.
    if (!IsValid() || ReadOnly() || !CurrentValueDiffersLastCommittedValue())
        co_return;
    Log::LogDebug("Edit {} commits its value ({})", internalId_, ScriptNameOf(args.ValueChangedSource));
    co_await CallValueCommittedJsFunctionAsync(args.ValueChangedSource);
    ValueCommittedEvent.Raise(this, args);
}

Task<> EditModelBase::CallValueCommittedJsFunctionAsync(ValueChangedSource source) {
    if (valueCommittedFunction_)
        co_await CallFunctionOnValueChangeAsync(valueCommittedFunction_, source);
    else if (inputChangedFunction_)
        co_await CallFunctionOnValueChangeAsync(inputChangedFunction_, ValueChangedSource::User);
}

namespace {

/// The longest that the views refuse input while the script takes a committed value; the script's call runs on.
constexpr std::chrono::seconds CommitInputBlockLimit{10};

/// Ends the block once the limit has passed, unless the call ended it first.
Task<> ReleaseAtLimitAsync(std::shared_ptr<Subscription> inputBlock, QString editId) {
    co_await Delay(CommitInputBlockLimit);
    if (!*inputBlock)
        co_return;
    Log::LogWarn("valueCommitted of edit {} has not ended within {} seconds; input is taken again.", editId,
                 CommitInputBlockLimit.count());
    *inputBlock = {};
}

} // namespace

Task<> EditModelBase::CallFunctionOnValueChangeAsync(JsObjectPtr function, ValueChangedSource source) {
    std::exception_ptr failure;
    {
        const auto inputBlock = std::make_shared<Subscription>(Service::Navigation->BlockInput());
        Detach(ReleaseAtLimitAsync(inputBlock, internalId_));
        try {
            co_await function->CallAsyncThisAsync({CurrentValue(), ScriptNameOf(source)});
        } catch (...) {
            failure = std::current_exception();
        }
        *inputBlock = {};
    }
    if (!failure)
        co_return;
    // The error page writes the failure itself; this line only says where it came from.
    Log::LogError(u"Error occurred in valueCommitted function."_s);
    // The user learns that the value did not arrive; the page hears of the commit all the same, without waiting for
    // the error page.
    Detach(
        Service::ViewServices->ShowErrorOnErrorPageAsync(failure, JsActionsUtil::ThrownMessage(u"valueCommitted"_s)));
}

} // namespace Korvid
