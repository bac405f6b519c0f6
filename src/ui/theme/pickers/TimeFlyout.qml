import QtQuick
import Tambrel.Theme

// Wheels for the hour, the minute and the half of the day, to be confirmed.
PickerFlyout {
    id: root

    property bool is24HourClock
    property int interval: 1
    readonly property int rowHeight: Math.round(Device.Body1 * 2.6)

    signal picked(time: int)

    // A time between two steps shows as the earlier one.
    function show(time: int) {
        const hour = Math.floor(time / 60) % 24;
        open();
        hours.show(is24HourClock ? hour : hour % 12);
        minutes.show(Math.floor(time % 60 / interval));
        periods.show(hour < 12 ? 0 : 1);
        hours.forceActiveFocus();
    }

    function confirm() {
        const hour = hours.currentIndex + (is24HourClock ? 0 : 12 * periods.currentIndex);
        close();
        picked(hour * 60 + minutes.currentIndex * interval);
    }

    function twoDigits(value: int): string {
        return String(value).padStart(2, "0");
    }

    contentWidth: is24HourClock ? 6 * rowHeight : 6 * rowHeight + 8
    contentHeight: buttons.y + buttons.height

    Row {
        id: wheels

        readonly property int columnWidth: root.is24HourClock ? 3 * root.rowHeight - 2 : 2 * root.rowHeight

        spacing: Spacing.Gap4
        Keys.onReturnPressed: root.confirm()
        Keys.onEnterPressed: root.confirm()

        TimeColumn {
            id: hours

            objectName: "hours"
            description: Texts.general("Accessible_Hours")
            width: wheels.columnWidth
            rowHeight: root.rowHeight
            model: root.is24HourClock ? Array.from({length: 24}, (_, hour) => root.twoDigits(hour))
                                      : Array.from({length: 12}, (_, hour) => String(hour || 12))
            KeyNavigation.right: minutes
        }
        TimeColumn {
            id: minutes

            objectName: "minutes"
            description: Texts.general("Accessible_Minutes")
            width: wheels.columnWidth
            rowHeight: root.rowHeight
            model: Array.from({length: Math.ceil(60 / root.interval)},
                              (_, step) => root.twoDigits(step * root.interval))
            KeyNavigation.right: periods
        }
        TimeColumn {
            id: periods

            objectName: "periods"
            description: Texts.general("Accessible_DayPeriod")
            width: wheels.columnWidth
            rowHeight: root.rowHeight
            visible: !root.is24HourClock
            model: PickerFormats.dayPeriods()
        }
    }

    Rectangle { y: buttons.y - 8; width: root.contentWidth; height: 1; color: Theme.Neutral_Intensity300 }

    Row {
        id: buttons

        y: 7 * root.rowHeight + 16

        PickerButton {
            objectName: "timeAccept"
            width: root.contentWidth / 2
            height: root.rowHeight
            source: Icon.Check
            onClicked: root.confirm()
        }
        PickerButton {
            objectName: "timeDismiss"
            width: root.contentWidth / 2
            height: root.rowHeight
            source: Icon.Close
            onClicked: root.close()
        }
    }
}
