#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"

namespace Korvid {

/// A page model whose data a script reads and writes through the page's `getData` and `updateData`, such as the edit
/// page and the wizard. UI thread.
class IEditablePageModel {
public:
    virtual ~IEditablePageModel() = default;

    /// The page's current data, for the script.
    virtual Task<Value> GetDataAsync() = 0;
    /// Ends once the page has taken the values.
    virtual Task<> UpdateDataAsync(ValueMap values) = 0;
    /// Whether each committed value validates the whole page at once.
    virtual bool IsAutoValidationOn() const = 0;
};

} // namespace Korvid
