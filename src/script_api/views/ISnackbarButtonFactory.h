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

    virtual std::shared_ptr<TextButtonModel> CreateButton(QString text, ColorStyle style,
                                                          std::function<Task<>()> action) = 0;
};

} // namespace Korvid
