/*
 * Plugs the date and time rules of DateAndTimeTextInput into the cycle of the base class. The date
 * box reads its culture once, when it is created, and uses it for cleaning, parsing and
 * formatting; the time box needs no culture.
 */
#include "ui/theme/inputs/DateTextBoxModel.h"

#include "ui/theme/inputs/DateAndTimeTextInput.h"
#include "ui/theme/pickers/PickerFormats.h"

namespace Korvid {

using namespace DateAndTimeTextInput;

// The pattern and the separator are computed from culture_, so it must stay declared before them
// in the class.
DateTextBoxModel::DateTextBoxModel(QObject* parent)
    : DateAndTimeBoxBase(parent),
      culture_(PickerFormats::FormatCulture()),
      pattern_(DatePattern(culture_)),
      separator_(DateSeparator(culture_)) {}

QString DateTextBoxModel::HandleInput(const QString& text) const {
    // Qualified, because the plain name would find this member function and not the free one.
    return DateAndTimeTextInput::HandleInput(text, PreviousText(), pattern_, separator_);
}

std::optional<QString> DateTextBoxModel::ParseInput(const QString& text) const {
    const std::optional<QDate> date = ParseDate(text, culture_);
    return date ? std::optional(date->toString(Qt::ISODate)) : std::nullopt;
}

QString DateTextBoxModel::GetTextBasedOnValue() const {
    const QDate date = QDate::fromString(Value(), Qt::ISODate);
    return DateText(date.isValid() ? std::optional(date) : std::nullopt, culture_);
}

QString TimeTextBoxModel::HandleInput(const QString& text) const {
    return DateAndTimeTextInput::HandleInput(text, PreviousText(), TimePattern, TimeSeparator);
}

std::optional<QString> TimeTextBoxModel::ParseInput(const QString& text) const {
    const std::optional<TimeSpan> time = ParseTime(text);
    // Written out again from the parsed time, so that typing 9:30 gives the value 09:30.
    return time ? std::optional(TimeText(time)) : std::nullopt;
}

QString TimeTextBoxModel::GetTextBasedOnValue() const {
    return TimeText(ParseTime(Value()));
}

} // namespace Korvid
