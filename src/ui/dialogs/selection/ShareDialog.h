#pragma once

#include "foundation/records/DialogOption.h"
#include "platform/desktop/ShareTarget.h"

#include <QList>

#include <optional>

namespace Korvid {

/// The share dialog's content: one selection dialog, titled with what is shared, whose options are the ways the
/// desktop passes a file on. Any thread.
class ShareDialog {
public:
    ShareDialog() = delete;

    static QString Message();
    /// One option for each target, then the cancel option.
    static QList<DialogOption> Options();
    /// Nothing for the cancel option or no answer.
    static std::optional<ShareTarget> TargetOf(const std::optional<DialogOption>& choice);
};

} // namespace Korvid
