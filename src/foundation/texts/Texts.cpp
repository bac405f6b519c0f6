/*
 * Holds the current catalog behind an atomic shared pointer. Lookups work on the catalog they
 * loaded, while a language change swaps in a new one as a whole.
 */
#include "foundation/texts/Texts.h"

#include "foundation/texts/FormatText.h"

#include <atomic>

namespace Korvid {

namespace {

std::atomic<std::shared_ptr<const TextCatalog>>& CurrentCatalog() {
    // Never destroyed: other threads may still ask while the process exits.
    static auto* const catalog = new std::atomic(std::make_shared<const TextCatalog>(Culture()));
    return *catalog;
}

} // namespace

QString Texts::Get(TextTable table, const QString& key, const ValueList& arguments) {
    // Holding the pointer keeps the catalog alive and takes text and culture from the same one,
    // even if `SetLanguage` runs meanwhile.
    const auto catalog = CurrentCatalog().load();
    const QString text = catalog->Find(table, key);
    return arguments.isEmpty() ? text : FormatText(text, arguments, catalog->Language());
}

Culture Texts::Language() {
    return CurrentCatalog().load()->Language();
}

void Texts::SetLanguage(const Culture& language) {
    CurrentCatalog() = std::make_shared<const TextCatalog>(language);
}

} // namespace Korvid
