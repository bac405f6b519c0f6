#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// The page of a bank-card dialog, as its view-model and provider see it. Belongs to the UI thread.
class IBankCardReaderView {
public:
    virtual ~IBankCardReaderView() = default;

    /// Ends when the dialog has been closed, by whatever means.
    virtual Task<> ShowDialogAsync() = 0;
    /// Closes this page only; closing it twice is harmless.
    virtual Task<> CloseDialogAsync() = 0;
};

} // namespace Korvid
