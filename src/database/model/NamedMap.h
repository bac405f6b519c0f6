#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace Korvid {

/// Items by exact name, kept in document order. Filled while a model is read and only read afterwards.
template <class Item>
class NamedMap {
public:
    using Entry = std::pair<QString, Item>;

    /// Null when there is no such item.
    const Item* Find(const QString& name) const {
        const auto position = positions_.constFind(name);
        return position == positions_.cend() ? nullptr : &entries_[*position].second;
    }

    bool Contains(const QString& name) const { return positions_.contains(name); }
    bool IsEmpty() const { return entries_.empty(); }
    qsizetype Count() const { return std::ssize(entries_); }

    QStringList Keys() const {
        QStringList keys;
        for (const Entry& entry : entries_)
            keys.append(entry.first);
        return keys;
    }

    /// The name must be new. Moves the items that were added before.
    void Add(const QString& name, Item item) {
        positions_.insert(name, entries_.size());
        entries_.emplace_back(name, std::move(item));
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    QHash<QString, std::size_t> positions_;
};

} // namespace Korvid
