/*
 * Cleans, parses and formats the text of date and time boxes without keeping any state.
 * DatePattern and DateSeparator reduce a culture's format to fields with one separator character
 * between them. ParseDate and DateText both work from that pair, so a change to either function
 * affects reading and writing alike. Times use the fixed pattern and separator instead of the
 * culture's.
 */
#include "ui/theme/inputs/DateAndTimeTextInput.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Korvid::DateAndTimeTextInput {
namespace {

int FieldLength(QStringView patternField) {
    if (patternField.contains(u'y'))
        return 4;
    return 2;
}

bool IsDigits(QStringView text) {
    // The check for empty text is needed because all_of is true for an empty range, and a field
    // left blank must not be read as 0.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

QString DatePattern(const Culture& culture) {
    // One separator character between the fields, none around them: "yyyy. MM. dd." becomes "yyyy.MM.dd".
    static const QRegularExpression between(u"[^A-Za-z]+"_s);
    QString pattern = culture.ShortDatePattern().replace(between, QString(DateSeparator(culture)));
    while (pattern.startsWith(DateSeparator(culture)))
        pattern.remove(0, 1);
    // A separator left at the end would add an empty field when the pattern is split:
    // "yyyy.MM.dd." has four, and ParseDate would refuse a text with three.
    while (pattern.endsWith(DateSeparator(culture)))
        pattern.chop(1);
    return pattern;
}

QChar DateSeparator(const Culture& culture) {
    const QString separator = culture.DateSeparator();
    return separator.isEmpty() ? QChar(u'/') : separator.front();
}

QString TimeHint(const Culture& culture) {
    static const QRegularExpression takenByTheBox(u"^H{1,2}:mm$"_s);
    const QString pattern = culture.ShortTimePattern();
    return takenByTheBox.match(pattern).hasMatch() ? pattern : u"HH:mm"_s;
}

QString HandleInput(const QString& typed, const std::optional<QString>& previousText, QStringView pattern,
                    QChar separator) {
    QString text = typed;
    for (QChar& c : text)
        if (c < u'0' || c > u'9')
            c = separator;
    // Only the lengths are compared, so replacing a selection with something shorter counts as
    // deleting too. Non-digits have already become separators by then.
    if (previousText && text.size() < previousText->size())
        return text;

    const QList<QStringView> patternFields = pattern.split(separator);
    const QList<QStringView> fields = QStringView(text).split(separator);
    const qsizetype count = std::min(fields.size(), patternFields.size());
    QString result;
    for (qsizetype i = 0; i < count; ++i) {
        // Drops doubled separators: with dd.MM.yyyy, "12.." has the fields "12", "" and "", and
        // comes out as "12.".
        if (fields[i].isEmpty())
            continue;
        const int limit = FieldLength(patternFields[i]);
        const QStringView field = fields[i].left(limit);
        result += field;
        const bool isLastField = i == patternFields.size() - 1;
        // A separator follows a field that is full or that the user closed: with dd.MM.yyyy, "3"
        // stays "3", "31" becomes "31." and "3." stays "3.". The last field never gets one.
        if (!isLastField && (i + 1 < fields.size() || field.size() == limit))
            result += separator;
    }
    return result;
}

// Reads each field by the letter at the same place in the culture's pattern, so 03/02/2024 is the
// 2nd of March under MM/dd/yyyy and the 3rd of February under dd/MM/yyyy.
std::optional<QDate> ParseDate(const QString& text, const Culture& culture) {
    const QChar separator = DateSeparator(culture);
    const QString pattern = DatePattern(culture);
    const QList<QStringView> patternFields = QStringView(pattern).split(separator);
    const QList<QStringView> fields = QStringView(text).split(separator);
    if (fields.size() != patternFields.size())
        return std::nullopt;
    int day = 0, month = 0, year = 0;
    bool hasDay = false, hasMonth = false, hasYear = false;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QStringView field = fields[i];
        // At most four digits, so the conversion to a number cannot overflow.
        if (!IsDigits(field) || field.size() > 4)
            return std::nullopt;
        const int number = field.toInt();
        if (patternFields[i].contains(u'y')) {
            // 24 gives 2024 and 75 gives 1975. One or three digits are refused, so a half-typed
            // 202 is not taken for a year.
            if (field.size() == 2)
                year = number < 50 ? 2000 + number : 1900 + number;
            else if (field.size() == 4)
                year = number;
            else
                return std::nullopt;
            hasYear = true;
        } else if (patternFields[i].contains(u'M') && field.size() <= 2) {
            month = number;
            hasMonth = true;
        } else if (patternFields[i].contains(u'd') && field.size() <= 2) {
            day = number;
            hasDay = true;
        } else {
            return std::nullopt;
        }
    }
    // QDate does not roll an impossible day over into the next month: 30 February is invalid and
    // gives nothing. The flags refuse a pattern that names one field twice and lacks another.
    const QDate date(year, month, day);
    if (!hasDay || !hasMonth || !hasYear || !date.isValid())
        return std::nullopt;
    return date;
}

std::optional<TimeSpan> ParseTime(const QString& text) {
    const QList<QStringView> fields = QStringView(text).split(TimeSeparator);
    if (fields.size() != 2 || !IsDigits(fields[0]) || fields[0].size() > 2 || !IsDigits(fields[1]) ||
        fields[1].size() != 2)
        return std::nullopt;
    const int hours = fields[0].toInt();
    const int minutes = fields[1].toInt();
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    return TimeSpan(std::chrono::hours(hours) + std::chrono::minutes(minutes));
}

QString DateText(const std::optional<QDate>& value, const Culture& culture) {
    if (!value)
        return {};
    QString text = culture.Locale().toString(*value, DatePattern(culture));
    const QChar separator = DateSeparator(culture);
    // Makes the text split into fields at the character ParseDate expects, whatever else the
    // formatting put between the digits.
    for (QChar& c : text)
        if (!c.isDigit())
            c = separator;
    return text;
}

QString TimeText(const std::optional<TimeSpan>& value) {
    if (!value)
        return {};
    // The second remainder brings negative spans into the day: minus 30 minutes gives 23:30, and
    // 25 hours give 01:00.
    const qint64 ticksOfDay =
        ((value->Ticks() % TimeSpan::TicksPerDay) + TimeSpan::TicksPerDay) % TimeSpan::TicksPerDay;
    // Whole minutes only; seconds are cut off, so 09:30:59 shows as 09:30.
    const qint64 minutes = ticksOfDay / TimeSpan::TicksPerMinute;
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

} // namespace Korvid::DateAndTimeTextInput
