#pragma once

#include "ui/edits/selection/SingleSelectionEditOption.h"

namespace Korvid {

/// How a single-selection edit shows its options.
enum class SingleSelectionStyle { Checkbox, Chips, Dropdown };

/// The style that a script asks for with `style`.
enum class RequestedSelectionStyle { Undefined, Dropdown, Chips };

/// The rules that choose a single-selection edit's style from its options. Pure functions.
namespace SelectionStyleRules {

/// More options than these, or a longer caption, never make chips.
constexpr qsizetype MaxNumberOfOptionsForChips = 8;
constexpr qsizetype MaxNumberOfCharsForChips = 24;

/// A member's name in any letter case, or its number; another text, null and undefined are Undefined, and a value of
/// another kind is refused.
RequestedSelectionStyle ParseRequestedStyle(const Value& style);

SingleSelectionStyle GetStyle(RequestedSelectionStyle requested, const SelectionOptions& options,
                              bool isEmptySelectionAllowed);

/// A choice of yes or no: one option of value true that may be cleared, or true and one without value or false whose
/// caption is blank.
bool AreConditionsForCheckboxMet(const SelectionOptions& options, bool isEmptySelectionAllowed);

/// The first option of value true; values of other kinds, such as "true" or 1, never count.
SelectionOptionPtr TrueOption(const SelectionOptions& options);
/// What a cleared checkbox selects: the first option that is not the true one, if its value is false or none.
SelectionOptionPtr OtherOption(const SelectionOptions& options);

} // namespace SelectionStyleRules

} // namespace Korvid
