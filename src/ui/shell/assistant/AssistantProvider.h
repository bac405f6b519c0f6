#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "ui/controls/header/IAssistantProvider.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>

#include <memory>

namespace Korvid {

class AssistantViewModel;

/// The assistant, which the emblem buttons of headers and full-screen views open. Its popup grows out of the newest
/// button that is still there, which need not be the one tapped. Belongs to the UI thread.
class AssistantProvider final : public IAssistantProvider {
public:
    void NotifyButtonAdded(QQuickItem& button) override;
    /// Opens a new popup each time.
    void ShowAssistant() override;

    /// The newest button that is still there, or null.
    QQuickItem* GetTopButton() const;
    /// A popup placed at the top button, not shown yet.
    std::shared_ptr<AssistantViewModel> CreateAssistantViewModel() const;

private:
    /// The newest last; a button that has gone stays as a null entry.
    QList<QPointer<QQuickItem>> buttons_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
