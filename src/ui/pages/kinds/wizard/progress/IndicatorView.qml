import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// One step's mark: a ring while the step is ahead, a dot once it is reached; the step on screen has the large dot.
Item {
    id: root

    property int indicatorState: ProgressIndicatorState.New
    // The step's caption once it has been shown; its place in the row before.
    property string title
    property int position
    property int applicationStyle: ApplicationStyle.General_IntensityWhite
    readonly property int stroke: applicationStyle
    readonly property int fill: indicatorState === ProgressIndicatorState.New ? ApplicationStyle.Transparent
                                                                             : applicationStyle
    readonly property int side: indicatorState === ProgressIndicatorState.Active ? 11
                                : indicatorState === ProgressIndicatorState.Skipped ? 3 : 7

    // Square at the height of the largest dot, so the row does not move when the active step changes.
    implicitHeight: 11
    implicitWidth: height
    Accessible.role: Accessible.Indicator
    Accessible.name: title || Texts.general("Accessible_WizardStep", position)

    Rectangle {
        objectName: "dot"
        anchors.centerIn: parent
        width: root.side
        height: root.side
        radius: root.side / 2
        color: Theme.Color(root.fill)
        border.width: root.indicatorState === ProgressIndicatorState.New ? 1 : 0
        border.color: Theme.Color(root.stroke)
    }
}
