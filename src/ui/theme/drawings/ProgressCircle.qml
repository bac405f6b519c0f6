import QtQuick
import Tambrel.Theme

// The circular progress indicator. It animates only while it is visible and in a parent.
SpinnerArc {
    id: root

    // From 0 to 1, or NaN while it is unknown.
    property real progress
    // Both are values of ApplicationStyle.
    property int spinnerColor: ApplicationStyle.Primary_Intensity400
    property int trackColor: ApplicationStyle.Neutral_Intensity300
    property real trackOpacity: 1
    // False stops the arc where it stands.
    property bool running: true
    readonly property bool isAnimating: chase.running || settle.running

    // The arc's two ends, in turns from twelve o'clock.
    property real head
    property real tail

    function animate() {
        chase.stop();
        settle.stop();
        if (!visible || !running || !parent)
            return;
        if (isNaN(progress)) {
            chase.start();
        } else if (head !== progress || tail !== 0) {
            // A whole turn draws the whole arc, and a fraction beyond it no more: taken modulo a turn, 1 would show
            // an empty ring at the very end, and 1.25 a quarter.
            headMove.to = Math.max(0, Math.min(progress, 1));
            settle.start();
        }
    }

    implicitWidth: Device.Icon24.width
    implicitHeight: Device.Icon24.height
    startAngle: tail % 1 * 360 - 90
    sweepAngle: (head - tail) * 360
    strokeWidth: 2.5
    arcColor: Theme.Color(spinnerColor)
    ringColor: Theme.Color(trackColor)
    ringOpacity: trackOpacity
    placement: SpinnerArc.FromTopLeft
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Texts.general("Accessible_InProgress")
    onProgressChanged: animate()
    onVisibleChanged: animate()
    onParentChanged: animate()
    onRunningChanged: animate()
    Component.onCompleted: animate()

    ParallelAnimation {
        id: chase

        loops: Animation.Infinite

        NumberAnimation { target: root; property: "tail"; from: 0; to: 2; duration: 2000; easing.type: Easing.InSine }
        NumberAnimation { target: root; property: "head"; from: 0; to: 2; duration: 2000; easing.type: Easing.OutSine }
    }

    ParallelAnimation {
        id: settle

        NumberAnimation { target: root; property: "tail"; to: 0; duration: 250; easing.type: Easing.InOutSine }
        NumberAnimation { id: headMove; target: root; property: "head"; duration: 250; easing.type: Easing.InOutSine }
    }
}
