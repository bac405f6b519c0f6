/*
 * Decides, keystroke by keystroke, whether the text of a numeric box may stand and which value it
 * means. Text goes through `NormalizeDecimalPoint` first, because `CheckText` counts digits around
 * the culture's separator only. Neither keeps state: the limits and the box's value come in with
 * each call.
 */
#include "ui/theme/inputs/NumericTextInput.h"

#include <QRegularExpression>

namespace Korvid::NumericTextInput {

QString NormalizeDecimalPoint(const QString& text, QChar separator, const Limits& limits) {
    QString result = text;
    const bool hasPoint = result.contains(u'.') || result.contains(u',');
    // With no decimals allowed, "12.5" becomes "125".
    if (hasPoint && limits.MaxDecimalDigits == 0) {
        result.remove(u'.');
        result.remove(u',');
    } else if (result.contains(u'.') && separator != u'.') {
        result.replace(u'.', separator);
    } else if (result.contains(u',') && separator != u',') {
        result.replace(u',', separator);
    }
    return result;
}

Check CheckText(const QString& text, const Culture& culture, const std::optional<Decimal>& current,
                const Limits& limits) {
    if (text.isEmpty()) {
        if (limits.IsNullAllowed)
            return {true, std::nullopt};
        // Emptying the text of a non-nullable box means zero; the zero comes back once it is zero already.
        if (current && current->IsZero())
            return {false, std::nullopt};
        return {true, Decimal()};
    }
    static const QRegularExpression Shape(QStringLiteral(R"(^-?\d*[.,]?\d*$)"));
    if (!Shape.match(text).hasMatch())
        return {};
    const QString separator = culture.DecimalSeparator();
    // A second leading zero is refused, and so is a separator without a digit before it: "0,5" may
    // stand, ",5" may not.
    if (text.startsWith(u"00") || text.startsWith(u"-00") || text.startsWith(QString(u'-') + separator) ||
        text.startsWith(separator))
        return {};
    if (text.startsWith(u'-') && limits.MinValue >= Decimal())
        return {};

    const qsizetype at = text.indexOf(separator);
    const QStringView integerPart = QStringView(text).left(at < 0 ? text.size() : at);
    const qsizetype integerDigits = integerPart.size() - (integerPart.startsWith(u'-') ? 1 : 0);
    const qsizetype decimalDigits = at < 0 ? 0 : text.size() - at - separator.size();
    if (integerDigits + decimalDigits > MaximumNumberOfDigits)
        return {};
    // After 15 integer digits no decimal could follow, so the separator is refused too.
    if (integerDigits == MaximumNumberOfDigits && text.endsWith(separator))
        return {};
    // Decimals reserve their places in the 15 digits: with two allowed, at most 13 integer digits
    // fit.
    if (const auto m = limits.MaxDecimalDigits; m && (integerDigits > MaximumNumberOfDigits - *m || decimalDigits > *m))
        return {};

    // A lone minus begins a negative number, so it stands without a value.
    if (text == u"-")
        return {true, std::nullopt};
    // "12," is parsed as "12", so that typing can go on to the decimals.
    const QString number = text.endsWith(separator) ? text.chopped(separator.size()) : text;
    const std::optional<Decimal> value = culture.ParseNumber(number);
    if (!value)
        return {};
    return {true, *value};
}

} // namespace Korvid::NumericTextInput
