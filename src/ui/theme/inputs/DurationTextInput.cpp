/*
 * Holds the rules for durations typed as digits. Digits strips the text to its significant digits,
 * and Read places them from the right into hours and minutes and judges them. DurationText writes
 * minutes as text, and AlignToStep rounds them to a step.
 */
#include "ui/theme/inputs/DurationTextInput.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Korvid::DurationTextInput {
namespace {

QString TwoDigits(qint64 number) {
    return QStringLiteral("%1").arg(number, 2, 10, QChar(u'0'));
}

} // namespace

QString DurationText(const Decimal& minutes) {
    // As the duration reads outside the focus: seconds count to the nearest minute. A script may give a duration beyond
    // any machine integer, so only the part within a day leaves the decimal.
    const Decimal whole = minutes.Round(0, Rounding::HalfToEven);
    // A full day is shown as such; the remainder below would make it 00:00.
    if (whole == MinutesPerDay)
        return QStringLiteral("24:00");
    // Wraps into one day: 1500 minutes give 01:00, and minus 30 give 23:30.
    const int ofDay = (((whole % MinutesPerDay) + MinutesPerDay) % MinutesPerDay).ToInt32();
    return TwoDigits(ofDay / 60) + u':' + TwoDigits(ofDay % 60);
}

std::optional<QString> Digits(const QString& typed) {
    QString digits = typed;
    digits.remove(u':');
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[zeros] == u'0')
        ++zeros;
    // Without the leading zeros, digits move left as the user types: a 5 added to 00:09 gives
    // 00:095, then 95, which Read shows as 00:95.
    digits.remove(0, zeros);
    if (digits.size() >= 5 ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return digits;
}

Reading Read(const QString& digits) {
    const QString padded = digits.rightJustified(4, u'0');
    const QString hoursText = padded.left(2);
    const QString minutesText = padded.mid(2, 2);
    const int hours = hoursText.toInt();
    const int minutes = minutesText.toInt();
    const QString asTyped = hoursText + u':' + minutesText;
    // From hour 10 on all four places are taken, so no further digit can mend minutes of 60 or
    // more.
    if (hours > 24 || (hours == 24 && minutes != 0) || (hours >= 10 && minutes >= 60))
        return {asTyped, std::nullopt, ValidationResultOption::Invalid};
    // One more digit can still make this valid: 175 reads as 01:75, but 1753 as 17:53.
    if (hours >= 1 && minutes >= 60)
        return {asTyped, std::nullopt, ValidationResultOption::NotYetValid};
    // The text stays 00:75 and not 01:15, because the next digit must join those the user typed.
    if (hours == 0 && minutes >= 60)
        return {asTyped, Decimal(minutes), ValidationResultOption::Valid};
    const Decimal total = Decimal(hours * 60 + minutes);
    return {DurationText(total), total, ValidationResultOption::Valid};
}

Decimal AlignToStep(const Decimal& minutes, int step) {
    const Decimal whole = minutes.Truncate();
    if (step < 1 || (whole % Decimal(step)).IsZero())
        return whole;
    // A short duration goes up to one step and never down to zero: 3 minutes with a step of 15
    // become 15.
    if (whole >= Decimal(1) && whole <= Decimal(step))
        return Decimal(step);
    // With a step of 15, 22 minutes become 15 and 23 become 30.
    return Decimal(step) * (whole / Decimal(step)).Round(0, Rounding::HalfAwayFromZero);
}

} // namespace Korvid::DurationTextInput
