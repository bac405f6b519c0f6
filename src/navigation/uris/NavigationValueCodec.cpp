/*
 * Writes values as text whose shape tells their type, and reads them back by that shape: quotes
 * mean a text, braces a map, and bare words a number, a Boolean or null. Encoding first forms the
 * typed text and then escapes it for the address. Decoding goes the other way: it splits the query
 * while it is still escaped, unescapes each side, and only then looks at the type. A value that
 * has no such form raises an exception that names its key when it is encoded as part of an entry.
 */
#include "navigation/uris/NavigationValueCodec.h"

#include "foundation/values/Json.h"
#include "navigation/uris/NavigationUtils.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <limits>

namespace Korvid::NavigationValueCodec {

namespace {

/// Seventeen significant digits, which always read back as the same double.
QString DoubleText(double value) {
    // The spellings here must match those DecodeValue compares with, as its number pattern accepts
    // digits only.
    if (std::isnan(value))
        return u"NaN"_s;
    if (std::isinf(value))
        return value > 0 ? u"Infinity"_s : u"-Infinity"_s;
    // 0.1 becomes "0.10000000000000001" and 1e21 becomes "1E+21"; the '+' is escaped later by
    // EncodeQuery, so form decoding does not turn it into a space.
    return QString::number(value, 'g', 17).toUpper();
}

/// A backslash before each quote and backslash, so that no quote inside a text can end it. A text holding neither is
/// written as it is, as addresses written before held it.
QString Quoted(const QString& text) {
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += u'"';
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

/// Undoes Quoted for a text between two `quote`s. Another character after a backslash, and a lone quote, which older
/// addresses held unescaped, stay as they are.
QString Unquoted(QStringView text, QChar quote) {
    QString unquoted;
    unquoted.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skipping the backslash and then copying the next character uses up both, so an escaped
        // backslash cannot also escape what follows it.
        if (text[i] == u'\\' && i + 1 < text.size() && (text[i + 1] == quote || text[i + 1] == u'\\'))
            ++i;
        unquoted += text[i];
    }
    return unquoted;
}

/// UTF-8, and so an address, cannot carry half of a surrogate pair: it would come back as another character.
void RequireCarriedText(QStringView text) {
    if (!text.isValidUtf16())
        throw ArgumentException(u"The text holds half of a surrogate pair, which an address cannot carry."_s);
}

// Goes down through nested maps and checks keys as well as members, before any text is built.
void RequireCarried(const Value& value) {
    if (value.IsString()) {
        RequireCarriedText(value.AsString());
    } else if (value.IsMap()) {
        for (const auto& [key, member] : value.AsMap()) {
            RequireCarriedText(key);
            RequireCarried(member);
        }
    }
}

/// What would end a key or the value after it, or be trimmed from it.
bool IsEscapedInKeys(QChar c) {
    // The '%' is in the list so that a key that looks escaped survives: "%41" is written as
    // "%2541" and comes back as "%41", not as "A". The '+' is there because form decoding would
    // make it a space.
    return c.unicode() < 0x20 || c.unicode() == 0x7f || c.isSpace() || QStringView(u"%&=+#?,()\"'\\{}").contains(c);
}

QString WithoutLeadingQuestionMarks(const QString& query) {
    qsizetype start = 0;
    while (start < query.size() && query[start] == u'?')
        ++start;
    return query.sliced(start);
}

} // namespace

QString EncodeKey(const QString& key) {
    RequireCarriedText(key);
    QString encoded;
    encoded.reserve(key.size());
    for (const QChar c : key) {
        if (!IsEscapedInKeys(c)) {
            encoded += c;
            continue;
        }
        // One character can give several escapes: a no-break space becomes "%C2%A0".
        for (const char byte : QString(c).toUtf8())
            encoded += u'%' + QString::number(quint8(byte), 16).toUpper().rightJustified(2, u'0');
    }
    return encoded;
}

std::pair<QString, std::optional<QString>> EncodeEntry(const QString& key, const Value& value) {
    try {
        return {EncodeKey(key), EncodeValue(value)};
    } catch (const std::exception&) {
        // Failures of the key and of the value both end here and leave as one exception type,
        // whatever standard exception was thrown.
        throw ArgumentException(u"Could not convert key "_s + key + u": "_s + MessageOf(std::current_exception()));
    }
}

std::optional<QString> EncodeValue(const Value& value) {
    RequireCarried(value);
    switch (value.Kind()) {
    case ValueKind::Null:
        return u"null"_s;
    case ValueKind::Bool:
        return value.AsBool() ? u"true"_s : u"false"_s;
    case ValueKind::Map:
        return ToJsonString(value);
    case ValueKind::String:
        return Quoted(value.AsString());
    case ValueKind::Double:
        return DoubleText(value.AsDouble());
    case ValueKind::Undefined:
        // Unlike null, which is written as a word, undefined gives no text at all, and EncodeQuery
        // then skips the entry.
        return std::nullopt;
    case ValueKind::Int32:
    case ValueKind::Int64:
        return QString::number(value.AsInt64());
    default:
        throw ArgumentException(u"Invalid value type: "_s + NameOf(value.Kind()));
    }
}

Value DecodeValue(const QString& text) {
    if (text.trimmed().isEmpty())
        throw FormatException(u"Value cannot be null or empty."_s);
    // Quotes around a text keep it out of this branch and the ones below, so a text "{}" or "5" in
    // quotes stays a text. Once the braces are there, broken JSON is an error and no other type is
    // tried.
    if (text.startsWith(u'{') && text.endsWith(u'}')) {
        const std::optional<Value> parsed = TryParseJson(text);
        if (!parsed || !parsed->IsMap())
            throw FormatException(u"Invalid JSON format in the query string."_s);
        return *parsed;
    }
    static const QRegularExpression number(uR"(^[+-]?([0-9]*)(\.[0-9]+)?([e|E][+-]?[0-9]+)?$)"_s);
    // The pattern also lets through texts without digits, such as a lone "+", so the conversion
    // has the last word and its failure throws. The C locale keeps '.' as the decimal point
    // whatever the user's language.
    if (number.match(text).hasMatch()) {
        bool ok = false;
        const double parsed = QLocale::c().toDouble(text, &ok);
        if (!ok)
            throw FormatException(u"The input string '%1' was not in a correct format."_s.arg(text));
        return parsed;
    }
    if (text.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    if (text.compare(u"null", Qt::CaseInsensitive) == 0)
        return nullptr;
    // As DoubleText writes them.
    if (text == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (text == u"Infinity" || text == u"-Infinity")
        return text[0] == u'-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // Either kind of quote may enclose the text, but the same one must close it. The greedy match
    // runs to the last quote, so quotes inside belong to the value, and line breaks are matched as
    // well.
    static const QRegularExpression quoted(uR"(^("|')(?<value>.*)\1$)"_s,
                                           QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch match = quoted.match(text); match.hasMatch())
        return Unquoted(match.capturedView(u"value"), text[0]);
    throw FormatException(u"value "_s + text +
                          u" is not of a specified type, check the format. Only null, string, numeric, boolean and "
                          u"json types are supported. ("_s +
                          NameOf(ValueKind::String) + u')');
}

QString EncodeQuery(const ValueMap& values) {
    QStringList items;
    for (const auto& [key, value] : values) {
        // The key is already escaped; escaping it again would turn each '%' into "%25". A text "a
        // b" under the key id gives id="a%20b", with its quotes left readable.
        if (const auto [name, encoded] = EncodeEntry(key, value); encoded)
            items.append(name + u'=' + NavigationUtils::EscapeDataString(*encoded));
    }
    QString query = items.join(u'&');
    CheckQueryForDuplicateKeys(query);
    return query;
}

ValueMap DecodeQuery(const QString& query) {
    CheckQueryForDuplicateKeys(query);
    const QString items = WithoutLeadingQuestionMarks(query);
    // Splitting an empty text would give one empty item, which the loop rejects.
    if (items.isEmpty())
        return {};
    // The hash has no order of its own, so this list remembers the order in which keys first
    // appear, and the result follows it.
    QStringList keys;
    QHash<QString, QString> texts;
    for (const QString& item : items.split(u'&')) {
        // The first '=' ends the key, because EncodeKey escapes any '=' in a key while a value may
        // hold it literally: f="a=b" has the key f. An empty item, such as a trailing '&' leaves,
        // has none and throws.
        const qsizetype equals = item.indexOf(u'=');
        if (equals < 0)
            throw FormatException(u"The query item '%1' has no key."_s.arg(item));
        // Unescaping comes after the splitting, so an escaped '&' or '=' cannot act as a
        // separator.
        const QString key = NavigationUtils::UrlPathDecode(item.first(equals));
        const QString text = NavigationUtils::UrlPathDecode(item.sliced(equals + 1));
        if (const auto known = texts.find(key); known != texts.end()) {
            *known += u',' + text;
        } else {
            keys.append(key);
            texts.insert(key, text);
        }
    }
    ValueMap values;
    for (const QString& key : keys)
        values.Append(key, DecodeValue(texts.value(key)));
    return values;
}

void CheckQueryForDuplicateKeys(const QString& query) {
    QSet<QString> keys;
    for (const QString& item : WithoutLeadingQuestionMarks(query).split(u'&')) {
        const QStringList parts = item.split(u'=');
        if (parts.size() != 2)
            continue;
        // Keys are compared unescaped, so "a=1&%61=2" counts as a duplicate.
        const QString key = NavigationUtils::UnescapeDataString(parts[0]);
        if (keys.contains(key))
            throw ArgumentException(u"Duplicate key '"_s + key + u"' found in the query string."_s);
        keys.insert(key);
    }
}

} // namespace Korvid::NavigationValueCodec
