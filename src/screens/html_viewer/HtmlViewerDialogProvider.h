#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "screens/html_viewer/IHtmlViewerDialogProvider.h"

namespace Korvid {

/// Opens each text in a viewer page of its own, which is not restored after a restart. UI thread.
class HtmlViewerDialogProvider final : public IHtmlViewerDialogProvider {
public:
    Task<> ShowHtmlViewerDialogAsync(QString content, QString caption) override;

private:
    const ThreadAffinity thread_;
};

} // namespace Korvid
