#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// Cuts a search text into words. Stateless, so usable from any thread.
namespace Korvid::SearchHelper {

/// The runs of letters, numbers and private-use characters, in order and as typed.
QStringList Tokenize(QStringView text);

/// The UTF-16 units that separate tokens, each once, in the order of their first occurrence.
QList<QChar> GetNonTokenCharacters(QStringView text);

} // namespace Korvid::SearchHelper
