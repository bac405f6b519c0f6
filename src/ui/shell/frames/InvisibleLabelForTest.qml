import QtQuick
import Tambrel.Shell

// A text that nobody sees, through which automated tests read a state of the shell.
Text {
    width: 0
    height: 0
    opacity: 0
    Accessible.ignored: true
}
