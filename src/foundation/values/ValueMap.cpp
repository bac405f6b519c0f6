/*
 * Keeps a map's entries in the order they were added and finds them by key, by a scan while there
 * are few and through a hash index of positions beyond that. Copies of a map share one Data, and
 * an empty map may have none, so readers check for null first. Each change goes through Detached
 * and must leave Index either empty or matching Entries. Pointers and references to entries last
 * only until the next change.
 */
#include "foundation/values/Value.h"

#include <QHashFunctions>

#include <algorithm>
#include <bit>
#include <vector>

namespace Korvid {

namespace {

/// Up to this size a scan beats hashing the key, and most maps are no larger.
constexpr size_t MaxSizeWithoutIndex = 16;

/// Calls `use` with the key as UTF-16. Keys are mostly ASCII literals, which need no allocation for that.
template <class Use>
auto WithUtf16(QAnyStringView key, Use use) {
    // The view passed to `use` may point into the buffer below, which is gone after the call, so
    // `use` must not keep or return it.
    return key.visit([&](auto view) {
        if constexpr (std::is_same_v<decltype(view), QStringView>) {
            return use(view);
        } else {
            constexpr qsizetype BufferSize = 64;
            const auto* bytes = reinterpret_cast<const uchar*>(view.data());
            if (view.size() > BufferSize || std::any_of(bytes, bytes + view.size(), [](uchar c) { return c > 127; }))
                return use(key.toString());
            char16_t buffer[BufferSize];
            std::copy_n(bytes, view.size(), buffer);
            return use(QStringView(buffer, view.size()));
        }
    });
}

} // namespace

struct ValueMap::Data : QSharedData {
    static constexpr qint32 Missing = -1;

    std::vector<ValueMapEntry> Entries;
    /// An open-addressing table of positions in Entries, at most half full. Kept up to date by every change, never
    /// by a lookup, because copies on several threads read it at once.
    std::vector<qint32> Index;

    qint32 PositionOf(QStringView key) const {
        if (!Index.empty())
            return Index[SlotOf(key)];
        const auto found = std::ranges::find_if(Entries, [&](const ValueMapEntry& entry) { return entry.Key == key; });
        return found == Entries.end() ? Missing : qint32(found - Entries.begin());
    }

    /// The slot that holds the key, or the free one where it belongs.
    size_t SlotOf(QStringView key) const {
        // The mask needs a size that is a power of two, and the probing ends because at least half
        // of the slots are free. Index must not be empty here.
        const size_t mask = Index.size() - 1;
        size_t slot = qHash(key, QHashSeed::globalSeed()) & mask;
        while (Index[slot] != Missing && Entries[size_t(Index[slot])].Key != key)
            slot = (slot + 1) & mask;
        return slot;
    }

    // The key must not be in the map yet, as nothing here looks for it.
    Value& Append(QString&& key, Value&& value) {
        Entries.emplace_back(std::move(key), std::move(value));
        // The new entry is already in Entries, so a rebuild covers it too. Without an index this
        // holds every time, and RebuildIndex returns early up to 16 entries.
        if (Entries.size() * 2 > Index.size())
            RebuildIndex();
        else
            Index[SlotOf(Entries.back().Key)] = qint32(Entries.size() - 1);
        return Entries.back().Value;
    }

    void RebuildIndex() {
        Index.clear();
        if (Entries.size() <= MaxSizeWithoutIndex)
            return;
        // Sized by capacity, so that the index is rebuilt about as seldom as Entries grows: with
        // room for 32 entries it gets 64 slots, and the 33rd entry, which needs 66, brings the
        // next rebuild.
        Index.assign(std::bit_ceil(Entries.capacity() * 2), Missing);
        for (size_t position = 0; position < Entries.size(); ++position)
            Index[SlotOf(Entries[position].Key)] = qint32(position);
    }
};

ValueMap::ValueMap() noexcept = default;
ValueMap::ValueMap(const ValueMap& other) noexcept = default;
ValueMap::ValueMap(ValueMap&& other) noexcept = default;
ValueMap& ValueMap::operator=(const ValueMap& other) noexcept = default;
ValueMap& ValueMap::operator=(ValueMap&& other) noexcept = default;
ValueMap::~ValueMap() = default;

ValueMap::ValueMap(std::initializer_list<ValueMapEntry> entries) {
    Reserve(qsizetype(entries.size()));
    // A repeated key keeps its first place and takes its last value.
    for (const auto& [key, value] : entries)
        Set(key, value);
}

ValueMap::Data& ValueMap::Detached() {
    if (!data_)
        data_.reset(new Data);
    return *data_;
}

qsizetype ValueMap::Size() const {
    return data_ ? qsizetype(data_->Entries.size()) : 0;
}

const Value* ValueMap::Find(QAnyStringView key) const {
    if (!data_)
        return nullptr;
    const qint32 position = WithUtf16(key, [this](QStringView text) { return data_->PositionOf(text); });
    return position == Data::Missing ? nullptr : &data_->Entries[size_t(position)].Value;
}

const Value& ValueMap::operator[](QAnyStringView key) const {
    const Value* value = Find(key);
    return value ? *value : Value::Undefined();
}

QStringList ValueMap::Keys() const {
    QStringList keys;
    keys.reserve(Size());
    for (const ValueMapEntry& entry : *this)
        keys.append(entry.Key);
    return keys;
}

void ValueMap::Set(QString key, Value value) {
    Data& data = Detached();
    if (const qint32 position = data.PositionOf(key); position != Data::Missing)
        data.Entries[size_t(position)].Value = std::move(value);
    else
        data.Append(std::move(key), std::move(value));
}

void ValueMap::Append(QString key, Value value) {
    Detached().Append(std::move(key), std::move(value));
}

bool ValueMap::TryAdd(QString key, Value value) {
    if (Contains(key))
        return false;
    Detached().Append(std::move(key), std::move(value));
    return true;
}

// An absent key is first added with a default value. The reference must not be written through
// once the map has been copied, since the copy shares the data behind it.
Value& ValueMap::Edit(const QString& key) {
    Data& data = Detached();
    const qint32 position = data.PositionOf(key);
    return position == Data::Missing ? data.Append(QString(key), {}) : data.Entries[size_t(position)].Value;
}

bool ValueMap::Remove(QAnyStringView key) {
    if (!Contains(key))
        return false;
    Data& data = Detached();
    data.Entries.erase(data.Entries.begin() + WithUtf16(key, [&](QStringView text) { return data.PositionOf(text); }));
    // Every position after the erased one has moved down by one, so the index is built anew, or
    // dropped once 16 entries are left.
    data.RebuildIndex();
    return true;
}

void ValueMap::Reserve(qsizetype size) {
    if (size > Size())
        Detached().Entries.reserve(size_t(size));
}

ValueMap::const_iterator ValueMap::begin() const {
    return data_ ? data_->Entries.data() : nullptr;
}

ValueMap::const_iterator ValueMap::end() const {
    return begin() + Size();
}

bool operator==(const ValueMap& a, const ValueMap& b) {
    if (a.data_ == b.data_)
        return true;
    // Order does not count: with equal sizes and unique keys, finding each entry of one map in the
    // other is enough.
    return a.Size() == b.Size() && std::ranges::all_of(a, [&](const ValueMapEntry& entry) {
               const Value* other = b.Find(entry.Key);
               return other && *other == entry.Value;
           });
}

} // namespace Korvid
