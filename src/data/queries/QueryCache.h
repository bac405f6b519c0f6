#pragma once

#include "data/facades/IDataManager.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QHash>

#include <deque>

namespace Korvid {

/// The script objects of recent queries, by type and by root uid; the oldest make room. Owned by the script thread.
///
/// An object of an earlier generation of the engine is never given out.
class QueryCache {
public:
    struct Limits {
        size_t ObjectsByType = 20'000;
        size_t ObjectsByRootUid = 2'000;
    };

    explicit QueryCache(Limits limits) : limits_(limits) {}

    /// A disabled cache takes nothing in.
    void SetEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
    /// Apply from the next insertion on: what is cached stays until then.
    void OverrideLimits(Limits limits) { limits_ = limits; }
    Limits CurrentLimits() const { return limits_; }

    /// Changes whenever something is cleared. What a read brings back is out of date if that happened meanwhile.
    quint64 Version() const { return version_; }

    /// Null on a miss. Valid until the cache changes.
    const LoadedBusinessObjects* FindType(const QString& type) const;
    std::shared_ptr<IJsObject> FindRoot(const QString& type, const QString& uid) const;

    /// One batch is kept whole even when it alone exceeds the limit.
    void AddType(const QString& type, const LoadedBusinessObjects& objects);
    void AddRoots(const QString& type, const LoadedBusinessObjects& objects);

    void Clear();
    /// Also clears the views of these types.
    void Clear(const QStringList& types);

private:
    struct TypeEntry {
        QString Type;
        LoadedBusinessObjects Objects;
    };
    using RootKey = std::pair<QString, QString>;

    size_t CountByType() const;
    /// Also false for objects that a reset of the engine has overtaken.
    bool Accepts(const LoadedBusinessObjects& objects) const;

    Limits limits_;
    bool isEnabled_ = true;
    quint64 version_ = 0;
    /// Oldest first, like `rootOrder_`.
    std::deque<TypeEntry> types_;
    QHash<RootKey, std::shared_ptr<IJsObject>> roots_;
    std::deque<RootKey> rootOrder_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
