/*
 * Splits text in one pass, with one character test deciding both what forms a token and what
 * separates tokens.
 */
#include "foundation/search/SearchHelper.h"

namespace Korvid::SearchHelper {
namespace {

bool IsTokenCharacter(QChar character) {
    return character.isLetterOrNumber() || character.category() == QChar::Other_PrivateUse;
}

} // namespace

QStringList Tokenize(QStringView text) {
    QStringList tokens;
    for (auto end = text.begin(); end != text.end();) {
        const auto start = std::find_if(end, text.end(), IsTokenCharacter);
        end = std::find_if_not(start, text.end(), IsTokenCharacter);
        // Text that ends in separators leaves an empty last run, which is no token: "ab, c2!"
        // gives "ab" and "c2".
        if (start != end)
            tokens.append(QStringView(start, end).toString());
    }
    return tokens;
}

QList<QChar> GetNonTokenCharacters(QStringView text) {
    QList<QChar> characters;
    for (const QChar character : text) {
        if (!IsTokenCharacter(character) && !characters.contains(character))
            characters.append(character);
    }
    return characters;
}

} // namespace Korvid::SearchHelper
