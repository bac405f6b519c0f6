#pragma once

#include <QStringList>

namespace Korvid {

/// Keys in the order of their insertion, each with one or more texts. A plain value.
class Multimap {
public:
    struct Entry {
        QString Key;
        QStringList Values;
    };

    Multimap() = default;
    explicit Multimap(Qt::CaseSensitivity keys) : keys_(keys) {}

    /// Appends to the key's values. A null text is absent and adds nothing, not even the key.
    void Add(const QString& key, const QString& value);
    void Add(const QString& key, const QStringList& values);
    /// Throws InvalidOperationException if the two have a key in common.
    void Add(const Multimap& other);
    bool Remove(const QString& key);

    qsizetype Count() const { return entries_.size(); }
    bool ContainsKey(const QString& key) const { return IndexOf(key) >= 0; }
    /// Empty for a missing key.
    QStringList operator[](const QString& key) const { return entries_.value(IndexOf(key)).Values; }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    qsizetype IndexOf(const QString& key) const;

    Qt::CaseSensitivity keys_ = Qt::CaseSensitive;
    QList<Entry> entries_;
};

} // namespace Korvid
