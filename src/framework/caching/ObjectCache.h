#pragma once

#include "framework/caching/ObjectCacheKey.h"
#include "framework/observables/Untracked.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Quillmark {

/// Hands out one object per key for as long as someone else keeps it alive; this is how a model has at most one
/// view-model. `Params` only serve to create an object. It belongs to one thread.
template <class Key, class Class, class... Params>
class ObjectCache {
public:
    using Pointer = std::shared_ptr<Class>;

    /// `create` runs untracked, and may ask the cache for other keys.
    explicit ObjectCache(std::function<Pointer(const Key&, Params...)> create) : create_(std::move(create)) {}

    /// Null for a null key.
    Pointer GetObject(const Key& key, Params... params) {
        if (IsNullPointer(key))
            return nullptr;
        if (Pointer cached = Find(key))
            return cached;
        const Untracked untracked;
        Pointer created = create_(key, std::forward<Params>(params)...);
        if (Find(key))
            throw InvalidOperationException(u"An object asked the cache for itself while it was being created."_s);
        PurgeIfDue();
        objects_.insert_or_assign(key, created);
        return created;
    }

    /// Only looks up, and throws when no object is alive.
    Pointer GetObject(const Key& key) const
        requires(sizeof...(Params) > 0)
    {
        Pointer cached = Find(key);
        if (!cached && !IsNullPointer(key))
            throw ArgumentException(u"Object not found in cache"_s);
        return cached;
    }

    /// The object lives on with its owners, and the next request creates another. A null key is refused, as no
    /// object was ever made for it.
    void ForgetObject(const Key& key) {
        if (IsNullPointer(key))
            throw ArgumentException(u"A null key has no object in the cache."_s);
        objects_.erase(key);
    }

    /// The objects that are alive, in no particular order.
    std::vector<std::pair<Key, Pointer>> Entries() const {
        std::vector<std::pair<Key, Pointer>> entries;
        for (const auto& [key, object] : objects_) {
            if (Pointer alive = object.lock())
                entries.emplace_back(key, std::move(alive));
        }
        return entries;
    }

private:
    struct Hash {
        std::size_t operator()(const Key& key) const { return HashOf(key); }
    };

    static constexpr std::size_t SmallestPurge = 16;

    Pointer Find(const Key& key) const {
        const auto entry = objects_.find(key);
        return entry == objects_.end() ? nullptr : entry->second.lock();
    }

    /// Waiting until the map has doubled makes the cost per insertion constant.
    void PurgeIfDue() {
        if (objects_.size() < purgeSize_)
            return;
        std::erase_if(objects_, [](const auto& entry) { return entry.second.expired(); });
        purgeSize_ = std::max(SmallestPurge, 2 * objects_.size());
    }

    std::function<Pointer(const Key&, Params...)> create_;
    std::unordered_map<Key, std::weak_ptr<Class>, Hash> objects_;
    std::size_t purgeSize_ = SmallestPurge;
};

} // namespace Quillmark
