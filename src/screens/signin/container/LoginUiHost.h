#pragma once

#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

#include <cstdint>
#include <memory>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

class LoginUiContainer;

/// Lays the sign-in overlay over the application from the first screen of a sign-in to its end, through the
/// navigation. Belongs to the UI thread.
class LoginUiHost {
public:
    /// Shows the overlay if it is not there yet, and `content` in it: a screen's view-model, or anything else that
    /// has a registered view. Of calls that overlap, the last one's content is shown.
    Task<> ShowLoginUiAsync(std::shared_ptr<ObservableObject> content);
    /// Harmless when the overlay is not shown.
    void HideLoginUi();

    /// Null while the overlay is not shown.
    std::shared_ptr<LoginUiContainer> Container() const {
        thread_.Check();
        return container_;
    }

private:
    std::shared_ptr<LoginUiContainer> container_;
    /// Counts the calls, so that one which waited for the overlay knows whether a later one came meanwhile.
    std::uint64_t requests_ = 0;
    const ThreadAffinity thread_;
};

} // namespace Korvid
