#include "hub/client/Multimap.h"

#include "framework/errors/Exception.h"

namespace Korvid {

void Multimap::Add(const QString& key, const QString& value) {
    if (!value.isNull())
        Add(key, QStringList{value});
}

void Multimap::Add(const QString& key, const QStringList& values) {
    if (const qsizetype index = IndexOf(key); index >= 0)
        entries_[index].Values += values;
    else if (!values.isEmpty())
        entries_.append({key, values});
}

void Multimap::Add(const Multimap& other) {
    if (std::ranges::any_of(other, [this](const Entry& entry) { return ContainsKey(entry.Key); }))
        throw InvalidOperationException(u"Could not add values to Multimap."_s);
    for (const auto& [key, values] : other)
        Add(key, values);
}

bool Multimap::Remove(const QString& key) {
    const qsizetype index = IndexOf(key);
    if (index >= 0)
        entries_.removeAt(index);
    return index >= 0;
}

qsizetype Multimap::IndexOf(const QString& key) const {
    const auto found =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.Key.compare(key, keys_) == 0; });
    return found == entries_.end() ? -1 : found - entries_.begin();
}

} // namespace Korvid
