#pragma once

#include "script_api/views/ISnackbarButtonFactory.h"

namespace Korvid {

/// Makes the action button of a snackbar: a text button in the colour style that the script asked for. UI thread.
class SnackbarButtonFactory : public ISnackbarButtonFactory {
public:
    std::shared_ptr<TextButtonModel> CreateButton(QString text, ColorStyle style,
                                                  std::function<Task<bool>()> action) override;
};

} // namespace Korvid
