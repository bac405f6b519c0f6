#pragma once

#include "framework/observables/ViewAccess.h"
#include "ui/controls/image_button/ControlCommand.h"

#include <QQuickItem>

namespace Korvid {

/// Connects an `AssistantButton` with the assistant. Belongs to the UI thread.
class AssistantCommand : public ControlCommand {
    Q_OBJECT
    QML_ELEMENT

public:
    using ControlCommand::ControlCommand;

    VIEW_INVOKABLE(void, announce, (QQuickItem * button) const, AnnounceImpl(button))
    void AnnounceImpl(QQuickItem* button) const;

protected:
    Task<> RunAsync(QQuickItem& button) override;
};

} // namespace Korvid
