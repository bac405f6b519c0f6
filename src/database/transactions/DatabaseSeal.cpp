/*
 * Keeps the latest seal as a fresh GUID under a mutex, so that a seal taken earlier stops matching
 * as soon as anyone calls Renew.
 */
#include "database/transactions/DatabaseSeal.h"

#include "foundation/guid/GuidService.h"
#include "framework/errors/Exception.h"

namespace Korvid {

QString DatabaseSeal::Renew() {
    const std::lock_guard lock(mutex_);
    return current_ = GuidService().NewGuidAsString();
}

bool DatabaseSeal::IsIntact(const QString& seal) const {
    const std::lock_guard lock(mutex_);
    if (current_.isEmpty())
        throw InvalidOperationException(u"database seal is not created"_s);
    return current_ == seal;
}

} // namespace Korvid
