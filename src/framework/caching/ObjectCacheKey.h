#pragma once

#include "framework/errors/Exception.h"
#include "framework/support/Equality.h"

#include <tuple>

namespace Quillmark {

/// A cache key of several values. Its hash depends on their order, so that (a, b) and (b, a), or two equal values,
/// do not meet in one bucket.
template <class... Types>
struct ObjectCacheKey {
    ObjectCacheKey(Types... params) : Params(std::move(params)...) {}

    std::tuple<Types...> Params;

    bool operator==(const ObjectCacheKey&) const = default;
    friend std::size_t qHash(const ObjectCacheKey& key, std::size_t seed) {
        return std::apply([&](const auto&... params) { return qHashMulti(seed, HashOf(params)...); }, key.Params);
    }
};

/// A cache key of one or more objects, by identity, that keeps none of them alive. Once one is gone the key equals no
/// key, not even one of a new object at the same address. A value.
template <class... Classes>
class WeakObjectCacheKey {
public:
    WeakObjectCacheKey(const std::shared_ptr<Classes>&... params)
        : params_(params...), addresses_(params.get()...), hash_(qHashMulti(0, HashOf(params)...)) {}

    /// `const auto [slot, model] = key.Params();` Throws once one of the objects is gone.
    std::tuple<std::shared_ptr<Classes>...> Params() const {
        if (!IsAlive())
            throw InvalidOperationException(u"Value already garbage collected"_s);
        return std::apply([](const auto&... params) { return std::tuple(params.lock()...); }, params_);
    }

    /// One of the objects, counted from 0; null for a null one. Throws once that one is gone.
    template <std::size_t Index>
    auto Param() const {
        auto param = std::get<Index>(params_).lock();
        if (param.get() != std::get<Index>(addresses_))
            throw InvalidOperationException(u"Value already garbage collected"_s);
        return param;
    }

    bool operator==(const WeakObjectCacheKey& other) const {
        return addresses_ == other.addresses_ && IsAlive() && other.IsAlive();
    }
    friend std::size_t qHash(const WeakObjectCacheKey& key, std::size_t seed) { return key.hash_ ^ seed; }

private:
    bool IsAlive() const {
        return std::apply([](const auto&... params) { return std::tuple(params.lock().get()...); }, params_) ==
               addresses_;
    }

    std::tuple<std::weak_ptr<Classes>...> params_;
    std::tuple<Classes*...> addresses_;
    std::size_t hash_;
};

} // namespace Quillmark
