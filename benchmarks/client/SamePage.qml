import QtQuick

// A static copy of the client's first page after an offline start: the day's orders as cards, with the menu, the
// header, the search field and their icons, in the client's size, fonts and colours. Nothing of it is live. It holds no
// inline component: the engine's disk cache refuses a file with one and compiles it again at every start, which the
// client's files, kept in that cache, do not pay.
Window {
    id: root

    readonly property string icons: Qt.resolvedUrl("../../node_modules/@tabler/icons/icons/outline/")
    readonly property var orders: [
        { title: "Cooler not holding temperature", line: "08:00 · Alder Creek Bakery · 1991 Alder Street, Portland",
          state: "Completed", fill: "#e8f8ef", ink: "#1e9e57" },
        { title: "Descale and sanitize ice machine",
          line: "09:45 · Summit Park Fitness Club · 3588 Cannery Lane, Portland",
          state: "In progress", fill: "#fff4e5", ink: "#b26a00" },
        { title: "No cooling on the upper floor", line: "11:30 · Driftwood Senior Living · 1089 Ferry Street, Portland",
          state: "Scheduled", fill: "#f1f2f4", ink: "#5c6370" },
        { title: "Generator failed its weekly test", line: "13:15 · Redtail Hotel · 4038 Maple Ridge Road, Portland",
          state: "Scheduled", fill: "#f1f2f4", ink: "#5c6370" },
        { title: "Annual leveler safety check",
          line: "15:00 · Blue Heron Machine Shop · 3747 Harbor Boulevard, Portland",
          state: "Scheduled", fill: "#f1f2f4", ink: "#5c6370" }
    ]

    width: 1280
    height: 800
    visible: true
    color: "black"
    title: "Same page"

    Image {
        x: 24
        y: 9
        width: 22
        height: 22
        sourceSize: Qt.size(22, 22)
        source: Qt.resolvedUrl("../../packaging/tambrel.svg")
    }
    Text {
        x: 52
        y: 6
        text: "tambrel"
        color: "white"
        font { family: "Inter"; pixelSize: 22; weight: Font.Medium }
    }
    // The open entry's mark.
    Rectangle { y: 48; width: 76; height: 50; radius: 6; color: "#1a2e2b" }
    Column {
        y: 56
        spacing: 14

        Repeater {
            model: [
                { name: "calendar-event", caption: "Today" },
                { name: "clipboard-list", caption: "Work orders" },
                { name: "calendar-time", caption: "Overdue" },
                { name: "heartbeat", caption: "System" },
                { name: "menu-2", caption: "More" }
            ]

            Column {
                required property var modelData

                width: 68
                spacing: 2
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 24
                    height: 24
                    sourceSize: Qt.size(24, 24)
                    source: root.icons + parent.modelData.name + ".svg"
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: parent.modelData.caption
                    color: "white"
                    font { family: "Inter"; pixelSize: 11 }
                }
            }
        }
    }
    Rectangle {
        x: 68
        y: 32
        width: root.width - x
        height: root.height - y
        radius: 12
        color: "#f3f4f6"
        clip: true

        Text {
            id: title

            x: 16
            y: 10
            text: "All of today"
            color: "#1b1d21"
            font { family: "Inter"; pixelSize: 22 }
        }
        Image { x: title.x + title.implicitWidth + 4; y: 15; width: 16; height: 16; sourceSize: Qt.size(16, 16); source: root.icons + "chevron-down.svg" }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 64
            y: 18
            text: "6 orders, 7 h planned"
            color: "#6b7280"
            font { family: "Inter"; pixelSize: 13 }
        }
        Image { x: parent.width - 44; y: 14; width: 24; height: 24; sourceSize: Qt.size(24, 24); source: root.icons + "robot.svg" }
        Rectangle {
            x: 16
            y: 77
            width: parent.width - 32
            height: 40
            color: "white"
            border.color: "#e2e4e8"
            Image { x: 18; y: 8; width: 24; height: 24; sourceSize: Qt.size(24, 24); source: root.icons + "search.svg" }
            Text {
                x: 56
                anchors.verticalCenter: parent.verticalCenter
                text: "Search orders, customers, equipment and parts"
                color: "#6b7280"
                font { family: "Inter"; pixelSize: 15 }
            }
            Image { anchors.right: parent.right; anchors.rightMargin: 8; y: 8; width: 24; height: 24; sourceSize: Qt.size(24, 24); source: root.icons + "barcode.svg" }
        }
        Column {
            x: 16
            y: 133
            width: parent.width - 32
            spacing: 16

            Repeater {
                model: root.orders

                Rectangle {
                    required property var modelData

                    width: parent.width
                    height: 117
                    radius: 2
                    color: "white"
                    border.color: "#e2e4e8"

                    Row {
                        x: 16
                        y: 16
                        spacing: 4
                        Image { width: 16; height: 16; sourceSize: Qt.size(16, 16); source: root.icons + "clipboard-list.svg" }
                        Text {
                            text: parent.parent.modelData.title
                            color: "#1b1d21"
                            font { family: "Inter"; pixelSize: 15 }
                        }
                    }
                    Text {
                        x: 16
                        y: 33
                        text: parent.modelData.line
                        color: "#6b7280"
                        font { family: "Inter"; pixelSize: 15 }
                    }
                    Rectangle {
                        x: 16
                        y: 66
                        width: chip.implicitWidth + 20
                        height: 34
                        radius: 4
                        color: parent.modelData.fill
                        Text {
                            id: chip

                            anchors.centerIn: parent
                            text: parent.parent.modelData.state
                            color: parent.parent.modelData.ink
                            font { family: "Inter"; pixelSize: 13; weight: Font.Medium }
                        }
                    }
                }
            }
        }
    }
}
