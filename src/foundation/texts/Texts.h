#pragma once

#include "foundation/texts/TextCatalog.h"
#include "foundation/values/Value.h"

namespace Korvid {

/// The user-visible texts, by key, in the application's language; they are written in the `texts/` folder. Any thread.
///
///     Texts::General("Cancel")
///     Texts::General("AssistiveTextPattern", culture.ShortDatePattern())   // fills "{0}"; see FormatText
///
/// A text that the language lacks comes in English, and an unknown key gives an empty text. Without arguments a text
/// comes as it is written, placeholders included.
class Texts {
public:
    Texts() = delete;

    template <class... Arguments>
    static QString General(const QString& key, const Arguments&... arguments) {
        return Get(TextTable::General, key, {Value(arguments)...});
    }
    static QString HttpError(const QString& key) { return Get(TextTable::HttpErrors, key); }
    static QString Licence(const QString& key) { return Get(TextTable::Licences, key); }

    static QString Get(TextTable table, const QString& key, const ValueList& arguments = {});

    /// Invariant, and so English, until start-up sets it through CultureUtils::InitCultureInfo.
    static Culture Language();
    static void SetLanguage(const Culture& language);
};

} // namespace Korvid
