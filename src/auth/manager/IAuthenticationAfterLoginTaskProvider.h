#pragma once

#include "auth/user/AuthenticationUser.h"
#include "framework/tasks/Task.h"

#include <functional>
#include <memory>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

/// The work that must be done before a signed-in user may begin: the customization package's check, installation
/// and injection. Belongs to the UI thread.
class IAuthenticationAfterLoginTaskProvider {
public:
    using Completed = std::function<void(bool success)>;
    using ShowContent = std::function<Task<>(std::shared_ptr<ObservableObject> content)>;

    virtual ~IAuthenticationAfterLoginTaskProvider() = default;

    /// Reports its end once through `completed`, possibly after the task itself has ended (a view may wait for the
    /// user). `show` puts its views into the sign-in overlay.
    virtual Task<> RunAfterLoginActionAsync(AuthenticationUser user, Completed completed, ShowContent show) = 0;
};

} // namespace Korvid
