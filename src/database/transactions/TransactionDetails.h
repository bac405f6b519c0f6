#pragma once

#include "database/facades/ITransactionDetails.h"

#include <QSet>

#include <mutex>

namespace Korvid {

/// The block and the changed roots of one transaction or savepoint. Any thread.
class TransactionDetails : public ITransactionDetails {
public:
    QString BlockId() const override;
    void AssignBlockId(const QString& blockId) override;
    std::vector<AffectedBusinessObject> OverallAffectedBusinessObjects() const override;
    void AddAffectedBusinessObjects(const std::vector<AffectedBusinessObject>& objects) override;

private:
    mutable std::mutex mutex_;
    QString blockId_;
    std::vector<AffectedBusinessObject> affected_;
    QSet<AffectedBusinessObject> known_;
};

} // namespace Korvid
