#pragma once

#include "data/facades/DataEventArgs.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "scripting/objects/FromScript.h"
#include "ui/pages/frame/host/PageTransientSession.h"

#include <memory>

namespace Korvid {

class IBasePageModel;
class IDataManager;
class IViewServices;

/// Whether a script page may be left now, and what leaving does to the editing session in which the page runs when
/// its registration asks for one. When leaving would discard the session's changes, the user is warned of the data
/// loss; when the user changed inputs and the script has something to say about that, of the unsaved edits;
/// otherwise the page kind's own guard decides. Its owner keeps it alive while it waits. UI thread.
class PageCloseGuard {
public:
    explicit PageCloseGuard(std::shared_ptr<IDataManager> data) : data_(std::move(data)) {}

    /// Opens the session that the registration options ask for, if any.
    Task<> OpenSessionAsync(JsObjectPtr registrationOptions);
    bool RunsInTransientSession() const {
        thread_.Check();
        return session_.has_value();
    }

    /// Its session has kept its changes.
    bool HasCommitted() const {
        thread_.Check();
        return session_ && session_->IsCommitted();
    }

    /// Its session ended by a failure, with its changes.
    bool HasLostSession() const {
        thread_.Check();
        return session_ && session_->IsLost();
    }

    Task<bool> CanLeaveAsync(std::shared_ptr<IBasePageModel> model, std::shared_ptr<IViewServices> views);
    /// The script closes the page: the open session keeps its changes when asked to, and loses them otherwise.
    Task<> CloseAsync(bool commit);
    /// The page is left for good, or never came to be: whatever its session holds is discarded.
    Task<> DiscardAsync();

    /// The decision itself. `affected` holds what the page's open editing session would discard, and is empty
    /// without one.
    static Task<bool> CanLeaveAsync(std::shared_ptr<IBasePageModel> model, BusinessObjectMap affected,
                                    std::shared_ptr<IViewServices> views);

private:
    const std::shared_ptr<IDataManager> data_;
    std::optional<PageTransientSession> session_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
