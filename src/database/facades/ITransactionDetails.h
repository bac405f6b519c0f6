#pragma once

#include <QHashFunctions>
#include <QString>

#include <vector>

namespace Korvid {

/// A root business object that a save has changed.
struct AffectedBusinessObject {
    /// The name of its business definition.
    QString BusinessObjectType;
    QString RootUid;

    friend bool operator==(const AffectedBusinessObject&, const AffectedBusinessObject&) = default;
    friend size_t qHash(const AffectedBusinessObject& object, size_t seed = 0) {
        return qHashMulti(seed, object.BusinessObjectType, object.RootUid);
    }
};

/// What the holder of a transaction or savepoint collects for its commit. Any thread.
class ITransactionDetails {
public:
    virtual ~ITransactionDetails() = default;

    /// Empty until one is assigned.
    virtual QString BlockId() const = 0;
    /// Throws when there is one already.
    virtual void AssignBlockId(const QString& blockId) = 0;

    /// Each once, in the order in which they were first added.
    virtual std::vector<AffectedBusinessObject> OverallAffectedBusinessObjects() const = 0;
    virtual void AddAffectedBusinessObjects(const std::vector<AffectedBusinessObject>& objects) = 0;
};

} // namespace Korvid
