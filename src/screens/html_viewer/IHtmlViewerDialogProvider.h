#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// Shows a piece of HTML, such as a licence, as a page of its own. UI thread.
class IHtmlViewerDialogProvider {
public:
    virtual ~IHtmlViewerDialogProvider() = default;

    /// Pushes a new viewer page; ends when the navigation has. The content may hold "#htmlHeadContent#" in its head,
    /// where the application's style sheet goes.
    virtual Task<> ShowHtmlViewerDialogAsync(QString content, QString caption) = 0;
};

} // namespace Korvid
