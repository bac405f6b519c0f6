/*
 * Wraps RunAsync in a command that holds this object weakly: without the object or a button,
 * nothing runs.
 */
#include "ui/controls/image_button/ControlCommand.h"

#include "framework/commands/Commands.h"

#include <QQuickItem>

namespace Korvid {

ControlCommand::ControlCommand(QObject* parent)
    : QObject(parent), command_(MakeCommandOf<QQuickItem*>([self = QPointer(this)](QQuickItem* button) {
          return self && button ? self->RunAsync(*button) : Task<>();
      })) {}

} // namespace Korvid
