/*
 * Shortens, strips, encodes and splits texts. The overloads that take a list of affixes apply the
 * single-affix ones in turn, and SplitAndConvert passes each piece through Convert, whose branch
 * is picked at compile time by the item type.
 */
#include "foundation/utilities/StringUtils.h"

namespace Korvid::StringUtils {

namespace {

template <class Item>
Item Convert(QString piece) {
    bool ok = true;
    Item item;
    if constexpr (std::is_same_v<Item, double>)
        item = QString(piece).replace(u',', u'.').toDouble(&ok);
    else if constexpr (std::is_same_v<Item, int>)
        item = piece.toInt(&ok);
    else
        item = piece;
    if (!ok)
        throw FormatException(Format("'{}' is not a valid number.", piece));
    return item;
}

} // namespace

QString Truncate(const QString& text, qsizetype maxLength) {
    if (text.size() <= maxLength)
        return text;
    // A cut between the halves of a surrogate pair moves back by one: "a" followed by an emoji has
    // size 3, and a limit of 2 gives just "a". A negative limit gives an empty text.
    const bool splitsPair = maxLength > 0 && text[maxLength - 1].isHighSurrogate();
    return text.first(std::max<qsizetype>(0, splitsPair ? maxLength - 1 : maxLength));
}

QString RemoveFromStart(const QString& text, const QString& prefix) {
    return text.startsWith(prefix) ? text.sliced(prefix.size()) : text;
}

// The order of the list matters: "abc" without "a", "b" is "c", but without "b", "a" it is "bc".
QString RemoveFromStart(QString text, const QStringList& prefixes) {
    for (const QString& prefix : prefixes)
        text = RemoveFromStart(text, prefix);
    return text;
}

QString RemoveFromEnd(const QString& text, const QString& suffix) {
    return text.endsWith(suffix) ? text.chopped(suffix.size()) : text;
}

QString RemoveFromEnd(QString text, const QStringList& suffixes) {
    for (const QString& suffix : suffixes)
        text = RemoveFromEnd(text, suffix);
    return text;
}

QString ToCamelCase(const QString& text) {
    return text.isEmpty() ? text : text.front().toLower() + text.sliced(1);
}

QString Base64Encode(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

template <class Item>
QList<Item> SplitAndConvert(const QString& text, QChar separator) {
    QList<Item> items;
    // Splitting an empty text would give one empty piece, which is not a valid number.
    if (!text.isEmpty())
        std::ranges::transform(text.split(separator), std::back_inserter(items), Convert<Item>);
    return items;
}

// The template's body is visible only in this file, so a further item type needs its own line here
// to link.
template QStringList SplitAndConvert(const QString&, QChar);
template QList<int> SplitAndConvert(const QString&, QChar);
template QList<double> SplitAndConvert(const QString&, QChar);

} // namespace Korvid::StringUtils
