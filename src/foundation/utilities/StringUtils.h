#pragma once

#include "framework/errors/Exception.h"

#include <QStringList>

/// What QString lacks. For replacing regardless of case, pass Qt::CaseInsensitive to its `replace`.
namespace Korvid::StringUtils {

inline constexpr QStringView DoubleNewLine = u"\n\n";

/// At most `maxLength` UTF-16 units, and never half a character.
QString Truncate(const QString& text, qsizetype maxLength);

/// Each removes one occurrence; of several affixes, one after the other.
QString RemoveFromStart(const QString& text, const QString& prefix);
QString RemoveFromStart(QString text, const QStringList& prefixes);
QString RemoveFromEnd(const QString& text, const QString& suffix);
QString RemoveFromEnd(QString text, const QStringList& suffixes);

/// Lowers the first character, the same way in every culture.
QString ToCamelCase(const QString& text);

/// Of the text's UTF-8 bytes.
QString Base64Encode(const QString& text);

/// Splits at every separator, keeping empty pieces; an empty text has none. `Item` is QString, int or double, and a
/// double may have a point or a comma. Throws FormatException for a piece that is no `Item`.
template <class Item>
QList<Item> SplitAndConvert(const QString& text, QChar separator);

} // namespace Korvid::StringUtils
