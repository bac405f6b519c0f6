#pragma once

class QQuickItem;

namespace Korvid {

/// Shows the assistant, which grows out of its newest button. Belongs to the UI thread.
class IAssistantProvider {
public:
    virtual ~IAssistantProvider() = default;

    /// `button` is an `AssistantButton`, to be held weakly.
    virtual void NotifyButtonAdded(QQuickItem& button) = 0;
    virtual void ShowAssistant() = 0;
};

} // namespace Korvid
