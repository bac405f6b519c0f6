#pragma once

#include "data/facades/DataEventArgs.h"
#include "framework/tasks/Task.h"

#include <memory>

namespace Korvid {

class IBasePageModel;
class IViewServices;

/// Whether a script page may be left now. When leaving would discard the changes of its editing session, the user is
/// warned of the data loss; when the user changed inputs and the script has something to say about that, of the
/// unsaved edits; otherwise the page kind's own guard decides. Pure decision over its arguments; UI thread.
namespace PageCloseGuard {

/// `affected` holds what the page's open editing session would discard, and is empty without one.
Task<bool> CanLeaveAsync(std::shared_ptr<IBasePageModel> model, BusinessObjectMap affected,
                         std::shared_ptr<IViewServices> views);

} // namespace PageCloseGuard

} // namespace Korvid
