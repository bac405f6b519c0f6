import QtQuick
import Tambrel.Theme

// A ring on which an arc grows and shrinks its way round, a quarter at a time.
SpinnerArc {
    id: root

    property bool running
    // The arc as a whole percentage of the circle.
    readonly property int circleProcess: Math.trunc(sweepAngle * 100 / 360)

    // Where the current quarter starts, and how far the arc's two ends have come in it.
    property int cycleStart: -90
    property real head
    property real tail

    startAngle: cycleStart + tail
    sweepAngle: head - tail
    // The proportions of a 50 wide stroke on a ring that fills a display 1080 high.
    strokeWidth: Math.min(width, height) * 0.051
    ringColor: Theme.Neutral_Intensity10
    ringOpacity: 0.2
    arcColor: Theme.Primary_Intensity400
    Accessible.role: Accessible.Indicator

    // Stopped, it comes to rest at once, not at the end of its quarter: a spinner that moves on after the work has
    // ended shows work that is not there.
    SequentialAnimation {
        running: root.running && root.visible
        loops: Animation.Infinite
        onStopped: {
            root.head = root.tail = 0
            root.cycleStart = -90
        }

        NumberAnimation { target: root; property: "head"; from: 0; to: 90; duration: 270 }
        NumberAnimation { target: root; property: "tail"; from: 0; to: 90; duration: 270 }
        ScriptAction {
            script: {
                root.head = root.tail = 0
                root.cycleStart = root.cycleStart === 180 ? -90 : root.cycleStart + 90
            }
        }
        PauseAnimation { duration: 50 }
    }
}
