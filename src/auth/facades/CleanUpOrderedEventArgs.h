#pragma once

#include <QStringList>

namespace Korvid {

/// Collects what the listeners could not delete of the last user's data. Belongs to the UI thread.
class CleanUpOrderedEventArgs {
public:
    void AddError(QString error) { errors_.append(std::move(error)); }
    const QStringList& GetErrors() const { return errors_; }

private:
    QStringList errors_;
};

} // namespace Korvid
