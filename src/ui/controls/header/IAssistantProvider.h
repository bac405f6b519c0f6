#pragma once

class QQuickItem;

namespace Korvid {

/// A view that can tell the assistant what the user is looking at.
class IAssistantContextProvider {
public:
    virtual ~IAssistantContextProvider() = default;
};

/// Shows the assistant, which grows out of its newest button. Belongs to the UI thread.
class IAssistantProvider {
public:
    virtual ~IAssistantProvider() = default;

    /// Takes the view that the assistant is about, or null for none; the assistant does not use it.
    virtual void SetContext(IAssistantContextProvider* /*context*/) {}

    /// `button` is an `AssistantButton`, to be held weakly.
    virtual void NotifyButtonAdded(QQuickItem& button) = 0;
    virtual void ShowAssistant() = 0;
};

} // namespace Korvid
