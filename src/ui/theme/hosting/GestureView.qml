import QtQuick
import Tambrel.Theme

// An area that tells whether it is held down, also while the pointer strays from it.
MouseArea {
    readonly property bool isPressed: pressed
    // What a screen reader says for the area, translated.
    property string description

    preventStealing: true
    Accessible.role: Accessible.Button
    Accessible.name: description
}
