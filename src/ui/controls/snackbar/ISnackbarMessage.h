#pragma once

#include "framework/tasks/Task.h"

#include <QString>

#include <memory>

namespace Korvid {

class TextButtonModel;

/// What shows a transient message at the bottom of a page. For the UI thread.
class ISnackbarMessage {
public:
    virtual ~ISnackbarMessage() = default;

    /// Each of these replaces the message on display at once. The task completes when this message has left the bar:
    /// after its visible time, after its button's action, when a newer message replaces it or when it is hidden.
    /// A small message is centred.
    virtual Task<> ShowMessageAsync(QString message, bool smallSize) = 0;
    /// With a button whose successful action hides the bar. `action` must not be null.
    virtual Task<> ShowMessageAsync(QString message, std::shared_ptr<TextButtonModel> action) = 0;

    /// The same without waiting.
    virtual void ShowMessage(QString message, bool smallSize) = 0;
    virtual void ShowMessage(QString message, std::shared_ptr<TextButtonModel> action) = 0;

    virtual void HideMessage() = 0;
    virtual bool IsVisible() const = 0;
};

} // namespace Korvid
