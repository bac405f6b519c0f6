#pragma once

#include "framework/commands/ICommand.h"
#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace Korvid {

/// The base of the command that a button without a view-model brings along. Taps during a run are dropped.
/// Belongs to the UI thread.
class ControlCommand : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    /// Its parameter is the tapped button.
    VIEW_PROPERTY(Quillmark::ICommand*, command, Command, CONSTANT)

public:
    explicit ControlCommand(QObject* parent = nullptr);

    ICommand* Command() {
        thread_.Check();
        return shown_.Show(command_);
    }

protected:
    /// The run may well remove the button, and this with it, so a coroutine must use neither after an await.
    virtual Task<> RunAsync(QQuickItem& button) = 0;

    const ThreadAffinity thread_;

private:
    std::shared_ptr<ICommand> command_;
    ShownObject shown_;
};

} // namespace Korvid
