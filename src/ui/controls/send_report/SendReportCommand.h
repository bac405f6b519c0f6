#pragma once

#include "ui/controls/image_button/ControlCommand.h"

namespace Korvid {

/// Opens the diagnostic report's page for a `SendReportButton`. Belongs to the UI thread.
class SendReportCommand : public ControlCommand {
    Q_OBJECT
    QML_ELEMENT
    /// The details that go with the report, as texts. They are read at the tap, not when the button got them, so that a
    /// screen that replaced them sends the details that it shows.
    Q_PROPERTY(QVariantMap error MEMBER error_ NOTIFY errorChanged)

public:
    using ControlCommand::ControlCommand;

Q_SIGNALS:
    void errorChanged();

protected:
    Task<> RunAsync(QQuickItem& button) override;

private:
    QVariantMap error_;
};

} // namespace Korvid
