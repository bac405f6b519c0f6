#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QStringList>

namespace Korvid {

/// Collects what the listeners could not delete of the last user's data. Belongs to the UI thread.
class CleanUpOrderedEventArgs {
public:
    void AddError(QString error) {
        thread_.Check();
        errors_.append(std::move(error));
    }
    const QStringList& GetErrors() const {
        thread_.Check();
        return errors_;
    }

private:
    ThreadAffinity thread_;
    QStringList errors_;
};

} // namespace Korvid
