#pragma once

#include "framework/tasks/Task.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

class TextButtonModel;

/// The pages under navigation, as their view-models.
struct NavigationPages {
    using Getter = std::function<NavigationPages()>;

    /// The page of the current navigation entry; null when there is none.
    std::shared_ptr<ObservableObject> Current;
    /// Those of all entries, in the order of the navigation stack.
    std::vector<std::shared_ptr<ObservableObject>> All;
};

/// Shows a new snackbar on the topmost page that has room for one: a modal page, or else the current navigation
/// entry's page. The pages under it get the same snackbar, so that it still stands there when the user goes back.
/// Ends when the message has left; nothing is shown when no page has room. For the UI thread.
Task<> ShowSnackbarOnPagesAsync(std::shared_ptr<ObservableObject> modalPage, NavigationPages pages, QString message,
                                bool smallSize, std::shared_ptr<TextButtonModel> action);

} // namespace Korvid
