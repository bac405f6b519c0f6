#pragma once

#include "framework/commands/Commands.h"
#include "framework/observables/ObservableObject.h"

#include <qqmlregistration.h>

namespace Korvid {

/// Asks before a package is downloaded, and tells its size. Belongs to the UI thread.
class PreDownloadPromptViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Text, text_)
    /// Does not start again while it runs.
    COMMAND(ContinueCommand, onContinue_())

public:
    /// `size` in bytes; unknown counts as none.
    PreDownloadPromptViewModel(std::optional<qint64> size, std::function<Task<>()> onContinue);

private:
    const QString text_;
    const std::function<Task<>()> onContinue_;
};

} // namespace Korvid
