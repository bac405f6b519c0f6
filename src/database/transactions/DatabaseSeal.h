#pragma once

#include <QString>

#include <mutex>

namespace Korvid {

/// Tells the synchronization whether local data was written while it prepared an adoption. Any thread.
class DatabaseSeal {
public:
    /// Makes a new seal, which breaks the one before.
    QString Renew();
    /// Throws before the first seal.
    bool IsIntact(const QString& seal) const;

private:
    mutable std::mutex mutex_;
    QString current_;
};

} // namespace Korvid
