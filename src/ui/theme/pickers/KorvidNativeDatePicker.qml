pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Theme

// An unseen anchor at which `open()` shows a calendar. Dates are ISO texts: "2024-03-02".
Item {
    id: root

    // Where the calendar opens; at today if it is empty. A choice is reported, and does not change it.
    property string date
    // Otherwise no day is marked as the chosen one.
    property bool isDateDefined: date !== ""
    property string minimumDate: "1900-01-01"
    property string maximumDate: "2100-12-31"
    readonly property bool isOpen: flyout?.visible ?? false
    // Made on first use, as a form has many pickers.
    property CalendarFlyout flyout

    signal dateSelected(date: string)

    function open() {
        flyout = flyout ?? calendar.createObject(root);
        flyout.cursor.Reset(date, isDateDefined, minimumDate, maximumDate);
        flyout.open();
    }

    implicitWidth: 1
    implicitHeight: 1

    Component {
        id: calendar

        CalendarFlyout { onPicked: date => root.dateSelected(date) }
    }
}
