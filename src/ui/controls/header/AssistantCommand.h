#pragma once

#include "ui/controls/image_button/ControlCommand.h"

#include <QQuickItem>

namespace Korvid {

/// Connects an `AssistantButton` with the assistant. Belongs to the UI thread.
class AssistantCommand : public ControlCommand {
    Q_OBJECT
    QML_ELEMENT

public:
    using ControlCommand::ControlCommand;

    Q_INVOKABLE void announce(QQuickItem* button) const;

protected:
    Task<> RunAsync(QQuickItem& button) override;
};

} // namespace Korvid
