#pragma once

#include "data/facades/DataEventArgs.h"
#include "framework/tasks/Task.h"
#include "scripting/objects/FromScript.h"

#include <optional>

namespace Korvid {

class IDataManager;

/// The editing session in which a page runs when its registration asks for one: whatever the user and the script
/// change while the page is open stays in a transient context of the data manager until the script closes the page
/// committing it; anything else discards it. A session is opened once and finished once. Its owner keeps it alive
/// while it waits. UI thread.
class PageTransientSession {
public:
    /// A session when the registration options (a snapshot) hold `transientSession` with an `id` that is a text.
    static std::optional<PageTransientSession> FromRegistration(const JsObjectPtr& options);

    explicit PageTransientSession(QString idFromCustomizing) : idFromCustomizing_(std::move(idFromCustomizing)) {}

    const QString& IdFromCustomizing() const { return idFromCustomizing_; }
    /// Opened and not yet committed nor discarded.
    bool IsOpen() const { return contextId_.has_value() && !isFinished_; }
    bool IsCommitted() const { return isCommitted_; }
    /// Ended by a failure, its changes gone.
    bool IsLost() const { return isFinished_ && isLost_; }

    Task<> StartAsync(std::shared_ptr<IDataManager> data);
    /// Commits or discards the session's changes. A refusal leaves the session open; a failure that ended the data
    /// manager's context, as one of the database does, closes it, its changes gone. A finish that comes while another
    /// goes on waits for it, and does its own only when that one failed.
    Task<> FinishAsync(std::shared_ptr<IDataManager> data, bool commit);
    /// What leaving would discard: business-object type to ids; empty unless the session is open. Waits for a finish
    /// that goes on.
    Task<BusinessObjectMap> AffectedBusinessObjectsAsync(std::shared_ptr<IDataManager> data) const;

private:
    QString idFromCustomizing_;
    std::optional<QString> contextId_;
    bool isFinished_ = false;
    bool isCommitted_ = false;
    bool isLost_ = false;
    Task<> finishing_;

    Task<> EndAsync(std::shared_ptr<IDataManager> data, bool commit);
};

} // namespace Korvid
