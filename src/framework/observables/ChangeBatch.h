#pragma once

#include "framework/support/Prelude.h"

namespace Quillmark {

/// Holds back this thread's notifications until it ends, and then sends each once, so that views and observers do not
/// see an update half done. Reads inside it are up to date. Never held over a `co_await`.
class [[nodiscard]] ChangeBatch {
public:
    ChangeBatch();
    ~ChangeBatch();
    Q_DISABLE_COPY_MOVE(ChangeBatch)
};

} // namespace Quillmark
