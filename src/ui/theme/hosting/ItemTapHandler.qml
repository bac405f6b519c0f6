import QtQuick
import Tambrel.Theme

// Runs a list's command with the view-model of the row that was tapped, unless the command refuses it.
TapHandler {
    property ICommand command
    property QtObject item

    enabled: command !== null
    onTapped: {
        if (item && command.CanExecuteForView(item))
            command.Execute(item);
    }
}
