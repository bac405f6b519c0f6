#include "foundation/texts/FormatText.h"

#include <QRegularExpression>

namespace Korvid {

namespace {

QString FormatInstant(DateTime instant, const QString& format, const Culture& culture) {
    const QString pattern = format.isEmpty() ? culture.ShortDatePattern() + u' ' + culture.ShortTimePattern() : format;
    return culture.Locale().toString(instant.ToQDateTime(), pattern);
}

QString FormatNumberWithHyphen(const Value& number, const QString& format, const Culture& culture) {
    const QChar style = format.isEmpty() ? QChar() : format.front();
    // "F2" gives 2. A lone letter gives 0, as `toInt` returns 0 for an empty text.
    const int digits = std::clamp(format.mid(1).toInt(), 0, Decimal::MaxScale);
    // At least one digit, because printf writes nothing at all for the value 0 with precision 0.
    // "D2" turns 5 into "05".
    if (style == u'D' && number.IsInteger())
        return QString::asprintf("%.*lld", std::max(digits, 1), number.AsInt64());
    if (style == u'X' && number.IsInteger())
        return QString::asprintf("%.*llX", std::max(digits, 1), number.AsInt64());
    // A number that Decimal cannot parse falls through to its plain text, even with "F".
    if (const auto exact = Decimal::TryParse(number.ToString()); exact && style == u'F')
        return culture.FormatNumber(*exact, format.size() > 1 ? digits : 2);
    return number.ToString().replace(u'.', culture.DecimalSeparator());
}

/// A text to read, so with the region's own minus sign, whatever the format.
QString FormatNumber(const Value& number, const QString& format, const Culture& culture) {
    QString text = FormatNumberWithHyphen(number, format, culture);
    if (text.startsWith(u'-'))
        text.replace(0, 1, culture.NegativeSign());
    return text;
}

QString FormatArgument(const Value& argument, const QString& format, const Culture& culture) {
    if (argument.IsDateTime())
        return FormatInstant(argument.AsDateTime(), format, culture);
    return argument.IsNumber() ? FormatNumber(argument, format, culture) : argument.ToString();
}

} // namespace

QString FormatText(const QString& pattern, const ValueList& arguments, const Culture& culture) {
    // The doubled braces come first, so "{{0}}" is read as "{{", "0" and "}}" and gives "{0}"
    // instead of an argument.
    static const QRegularExpression token(uR"(\{\{|\}\}|\{(\d{1,2})(?:,(-?\d{1,3}))?(?::([^{}]*))?\})"_s);
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(pattern)) {
        result += QStringView(pattern).sliced(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (!match.hasCaptured(1)) {
            result += match.capturedView().front();
        } else if (const int index = match.capturedView(1).toInt(); index < arguments.size()) {
            const QString text = FormatArgument(arguments[index], match.captured(3), culture);
            // An absent width reads as 0, which pads nothing. "-8" fills up on the right and "8"
            // on the left; a longer text is never cut.
            const int width = match.capturedView(2).toInt();
            result += width < 0 ? text.leftJustified(-width) : text.rightJustified(width);
        } else {
            result += match.capturedView();
        }
    }
    return result += QStringView(pattern).sliced(copied);
}

} // namespace Korvid
