#include "database/transactions/DatabaseSeal.h"

#include "framework/errors/Exception.h"

#include <QUuid>

namespace Korvid {

QString DatabaseSeal::Renew() {
    const std::lock_guard lock(mutex_);
    return current_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool DatabaseSeal::IsIntact(const QString& seal) const {
    const std::lock_guard lock(mutex_);
    if (current_.isEmpty())
        throw InvalidOperationException(u"database seal is not created"_s);
    return current_ == seal;
}

} // namespace Korvid
