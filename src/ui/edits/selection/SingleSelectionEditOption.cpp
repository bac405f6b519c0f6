/*
 * Builds an option from a script's definition and passes taps on it to the edit that owns it.
 * Update reads the definition and makes the nested options through FromScript, which runs Update
 * again, so a tree of options is read by recursion. The owner is held weakly: once it is gone, the
 * option counts as not read-only and a tap does nothing.
 */
#include "ui/edits/selection/SingleSelectionEditOption.h"

#include "scripting/objects/CachedJsObject.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/edits/selection/SingleSelectionEditModel.h"

namespace Korvid {

SingleSelectionEditOption::SingleSelectionEditOption(QString id, QString caption, Value value,
                                                     std::weak_ptr<SingleSelectionEditModel> owner)
    : id_(std::move(id)), value_(std::move(value)), owner_(std::move(owner)) {
    SetStoredCaption(std::move(caption));
}

SelectionOptionPtr SingleSelectionEditOption::FromScript(const IJsObject& props,
                                                         std::weak_ptr<SingleSelectionEditModel> owner) {
    // Made blank and then filled by Update, so that a new option and a re-rendered one read their
    // definition through the same code.
    auto option = Make<SingleSelectionEditOption>(QString(), QString(), Value(), std::move(owner));
    option->Update(props);
    return option;
}

void SingleSelectionEditOption::Update(const IJsObject& props) {
    QString id, caption;
    props.GetProperties("id", id, "caption", caption);
    id_ = id;
    value_ = props.GetProperty("value");
    SetStoredCaption(caption);
    const std::vector<SelectionOptionPtr> current(options_.begin(), options_.end());
    // Nested options belong to no edit: only the level that shows them selects them.
    const auto nested =
        JsListUtils::CheckAndReturn<SingleSelectionEditOption>(props, "options", current, [](const IJsObject& entry) {
            return FromScript(entry, std::weak_ptr<SingleSelectionEditModel>());
        });
    options_ = SelectionOptions(nested.begin(), nested.end());
}

bool SingleSelectionEditOption::Carries(const Value& value) const {
    if (value.IsNullOrUndefined())
        return HasNoValue();
    // Null and undefined were dealt with above, so Alike compares two real values; an option
    // without value never matches, say, a text.
    return !HasNoValue() && CachedJsObject::Alike(value_, value);
}

bool SingleSelectionEditOption::OwnerIsReadOnly() const {
    const auto owner = owner_.lock();
    return owner && owner->ReadOnly();
}

void SingleSelectionEditOption::OnClicked() {
    const auto owner = owner_.lock();
    if (!owner || owner->ReadOnly())
        return;
    owner->HandleChipSelection(Shared(this));
}

} // namespace Korvid
