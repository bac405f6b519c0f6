#pragma once

#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace Korvid {

/// What the listeners of a logout request say against it. A listener objects at once with RequestCancel, or later by
/// handing over a pending text that ends with the objection or with none. Belongs to the UI thread.
class LogoutRequestedArgs {
public:
    void RequestCancel(QString message);
    void PossiblyRequestCancel(Task<std::optional<QString>> message);

    /// Waits for every objection and gives, in the order they came, those that say something. One that failed objects
    /// with the failure's message.
    Task<QStringList> GetMessagesAsync() const;

private:
    ThreadAffinity thread_;
    QList<Task<std::optional<QString>>> messages_;
};

} // namespace Korvid
