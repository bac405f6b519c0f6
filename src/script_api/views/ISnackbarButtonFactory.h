#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/tasks/Task.h"

#include <functional>

namespace Korvid {

class TextButtonModel;

/// Makes the action button of a snackbar, which only the user interface can build. Start-up connects it. Called on
/// the UI thread.
class ISnackbarButtonFactory {
public:
    virtual ~ISnackbarButtonFactory() = default;

    /// `action` reports its own failure and answers whether it ran through: the bar hides only after it did, and
    /// stays up for its time after one that failed.
    virtual std::shared_ptr<TextButtonModel> CreateButton(QString text, ColorStyle style,
                                                          std::function<Task<bool>()> action) = 0;
};

} // namespace Korvid
