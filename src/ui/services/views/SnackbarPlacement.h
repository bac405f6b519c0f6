#pragma once

#include "framework/tasks/Task.h"

#include <QString>

#include <memory>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

class INavigationManager;
class TextButtonModel;

/// Shows a new snackbar on the topmost page that has room for one: the modal page, or else the page of the current
/// navigation entry. The pages of the other entries get the same snackbar, so that it still stands there when the
/// user goes back. Ends when the message has left, or its pages have gone: the wait holds none of them. When no page
/// has room, nothing is shown and a warning is logged. For the UI thread.
Task<> ShowSnackbarOnPagesAsync(std::shared_ptr<ObservableObject> modalPage,
                                std::shared_ptr<INavigationManager> navigation, QString message, bool smallSize,
                                std::shared_ptr<TextButtonModel> action);

} // namespace Korvid
