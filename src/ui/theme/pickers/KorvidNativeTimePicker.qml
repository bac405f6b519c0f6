pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Theme

// An unseen anchor at which `open()` shows a clock; a hidden one shows it in the middle of the window. Times are
// minutes since midnight.
Item {
    id: root

    // What the clock opens with. A choice is reported, and does not change it.
    property int time
    // The minutes that are offered are the multiples of this.
    property int interval: 1
    // An "H" in it asks for the 24-hour clock.
    property string format: PickerFormats.shortTimePattern()
    readonly property bool isOpen: flyout?.visible ?? false
    // Made on first use, as a form has many pickers.
    property TimeFlyout flyout

    signal timeSelected(time: int)

    function open() {
        flyout = flyout ?? clock.createObject(root);
        flyout.show(time);
    }

    implicitWidth: 1
    implicitHeight: 1

    Component {
        id: clock

        TimeFlyout {
            isCentered: !root.visible
            is24HourClock: root.format.includes("H")
            interval: Math.max(1, root.interval)
            onPicked: time => root.timeSelected(time)
        }
    }
}
