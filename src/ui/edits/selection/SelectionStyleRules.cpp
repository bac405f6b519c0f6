/*
 * Decides whether a single-selection edit appears as a checkbox, chips or a dropdown.
 * ParseRequestedStyle turns the script's wish into an enum, and GetStyle weighs it against the
 * number of options, their caption lengths and whether the selection may be empty. The checkbox
 * test rests on TrueOption and OtherOption, which also tell the edit what a ticked and a cleared
 * box select. No state is kept between calls.
 */
#include "ui/edits/selection/SelectionStyleRules.h"

#include "scripting/errors/ScriptOptionException.h"

namespace Korvid::SelectionStyleRules {

namespace {

bool IsTrue(const SelectionOptionPtr& option) {
    return option->OptionValue().IsBool() && option->OptionValue().AsBool();
}

bool IsFalseOrNone(const SelectionOptionPtr& option) {
    return option->HasNoValue() || (option->OptionValue().IsBool() && !option->OptionValue().AsBool());
}

bool FitsChips(const SelectionOptions& options) {
    return std::ranges::none_of(options, [](const SelectionOptionPtr& option) {
        return option->StoredCaption().size() > MaxNumberOfCharsForChips;
    });
}

// The number is compared unrounded, so 1.5 matches neither member and gives Undefined.
RequestedSelectionStyle FromNumber(double number) {
    if (number == 1)
        return RequestedSelectionStyle::Dropdown;
    if (number == 2)
        return RequestedSelectionStyle::Chips;
    return RequestedSelectionStyle::Undefined;
}

} // namespace

RequestedSelectionStyle ParseRequestedStyle(const Value& style) {
    if (style.IsNumber())
        return FromNumber(style.AsDouble());
    if (style.IsNullOrUndefined())
        return RequestedSelectionStyle::Undefined;
    if (!style.IsString())
        throw ScriptOptionException::Refusing(u"style"_s, u"a text"_s, style);
    const QString text = style.AsString().trimmed();
    if (text.compare(u"dropdown"_s, Qt::CaseInsensitive) == 0)
        return RequestedSelectionStyle::Dropdown;
    if (text.compare(u"chips"_s, Qt::CaseInsensitive) == 0)
        return RequestedSelectionStyle::Chips;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? FromNumber(number) : RequestedSelectionStyle::Undefined;
}

SingleSelectionStyle GetStyle(RequestedSelectionStyle requested, const SelectionOptions& options,
                              bool isEmptySelectionAllowed) {
    // The count limit outranks a request for chips: nine short options make a dropdown, eight may
    // still be chips.
    if (requested == RequestedSelectionStyle::Dropdown || options.size() > MaxNumberOfOptionsForChips)
        return SingleSelectionStyle::Dropdown;
    const SingleSelectionStyle chipsOrDropdown =
        FitsChips(options) ? SingleSelectionStyle::Chips : SingleSelectionStyle::Dropdown;
    if (requested == RequestedSelectionStyle::Chips)
        return chipsOrDropdown;
    // Reached only without a request, so a script that asks for chips gets no checkbox. An empty
    // list has no true option and no long caption, and so ends as chips.
    if (AreConditionsForCheckboxMet(options, isEmptySelectionAllowed))
        return SingleSelectionStyle::Checkbox;
    return chipsOrDropdown;
}

bool AreConditionsForCheckboxMet(const SelectionOptions& options, bool isEmptySelectionAllowed) {
    if (options.size() > 2)
        return false;
    const SelectionOptionPtr trueOption = TrueOption(options);
    if (!trueOption)
        return false;
    // A lone option is unticked by an empty selection, which must therefore be allowed. With two
    // options the other one stands for the cleared box, and an empty selection would be a third
    // state.
    if (options.size() == 1)
        return isEmptySelectionAllowed;
    if (isEmptySelectionAllowed)
        return false;
    const SelectionOptionPtr other = OtherOption(options);
    return other && other->StoredCaption().trimmed().isEmpty();
}

SelectionOptionPtr TrueOption(const SelectionOptions& options) {
    const auto found = std::ranges::find_if(options, IsTrue);
    return found == options.end() ? nullptr : *found;
}

SelectionOptionPtr OtherOption(const SelectionOptions& options) {
    const SelectionOptionPtr trueOption = TrueOption(options);
    // Options are compared by pointer, so a second option of value true is found here and then
    // turned down by IsFalseOrNone.
    const auto found = std::ranges::find_if(options, [&](const auto& option) { return option != trueOption; });
    return found != options.end() && IsFalseOrNone(*found) ? *found : nullptr;
}

} // namespace Korvid::SelectionStyleRules
