import QtQuick

// A static copy of the client's first page after an offline start, once its fade has ended: the day's orders as cards,
// with the menu, the header, the search field and their icons, in the client's size, fonts and colours. Nothing of it
// is live. Its icons come tinted from the client's image provider, and its texts are set in the client's fonts, as the
// bare window that shows it registers both. It holds no inline component: the engine's disk cache refuses a file with
// one and compiles it again at every start, which the client's files, kept in that cache, do not pay.
Window {
    id: root

    readonly property color accent: "#0f7c74"
    readonly property color grey: "#939598"
    readonly property color ink: "#131414"
    readonly property color page: "#f3f5f7"
    readonly property var orders: [
        { title: "Cooler not holding temperature", line: "08:00 · Alder Creek Bakery · 1991 Alder Street, Portland",
          state: "Completed", fill: "#e8f9f1", ink: "#119a5a" },
        { title: "Descale and sanitize ice machine",
          line: "09:45 · Summit Park Fitness Club · 3588 Cannery Lane, Portland",
          state: "In progress", fill: "#fff4e6", ink: "#ca7602" },
        { title: "No cooling on the upper floor", line: "11:30 · Driftwood Senior Living · 1089 Ferry Street, Portland",
          state: "Scheduled", fill: "#f3f5f7", ink: "#6c6f73" },
        { title: "Generator failed its weekly test", line: "13:15 · Redtail Hotel · 4038 Maple Ridge Road, Portland",
          state: "Scheduled", fill: "#f3f5f7", ink: "#6c6f73" },
        { title: "Annual leveler safety check",
          line: "15:00 · Blue Heron Machine Shop · 3747 Harbor Boulevard, Portland",
          state: "Scheduled", fill: "#f3f5f7", ink: "#6c6f73" }
    ]

    // The address that the client's views give an embedded image tinted in `tint`.
    function image(name: string, tint: color): url {
        const argb = "ff" + Qt.color(tint).toString().slice(1)
        return "image://local/" + argb + "/1/0/0/" + encodeURIComponent(":/Korvid/images/Korvid.svg." + name + ".svg")
    }

    width: 1280
    height: 800
    visible: true
    color: "black"
    title: "Same page"

    Image {
        x: 24
        y: 9
        width: 126
        height: 24
        sourceSize: Qt.size(126, 24)
        source: root.image("logo-tambrel", "white")
    }
    Rectangle {
        x: 68
        y: 32
        width: root.width - x
        height: root.height - y
        radius: 10
        color: root.page
    }
    // The open entry joins the page, with the chevron of its side bar and its mark.
    Rectangle { y: 48; width: 76; height: 51; radius: 7; color: "black" }
    Image {
        x: 60
        y: 65
        width: 16
        height: 16
        sourceSize: Qt.size(16, 16)
        source: root.image("icons.Chevron_Right", root.accent)
    }
    Rectangle { y: 48; width: 3; height: 51; color: root.accent }
    Repeater {
        model: [
            { icon: "Calendar_Today", caption: "Today", y: 55, gap: 2, tint: root.accent },
            { icon: "Clipboard_List", caption: "Work orders", y: 99, gap: 1, tint: root.grey },
            { icon: "Calendar_Clock", caption: "Overdue", y: 157, gap: 0, tint: root.grey },
            { icon: "Heartbeat", caption: "System", y: 208, gap: 0, tint: root.grey },
            { icon: "Burger", caption: "More", y: 259, gap: 0, tint: root.grey }
        ]

        Column {
            required property var modelData

            x: 6
            y: modelData.y
            width: 56
            spacing: modelData.gap
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 24
                height: 24
                sourceSize: Qt.size(24, 24)
                source: root.image("icons." + parent.modelData.icon, parent.modelData.tint)
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                text: parent.modelData.caption
                color: parent.modelData.tint
                font { family: "Tambrel Medium"; pixelSize: 10 }
            }
        }
    }

    Item {
        x: 68
        y: 32
        width: root.width - x
        height: root.height - y

        Text {
            x: 16
            y: 11
            text: "All of today"
            color: root.ink
            font { family: "Tambrel Medium"; pixelSize: 20 }
        }
        Image {
            x: 124
            y: 11
            width: 24
            height: 24
            sourceSize: Qt.size(24, 24)
            source: root.image("icons.Chevron_Down_Small", root.grey)
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 64
            y: 18
            text: "6 orders, 7 h planned"
            color: root.grey
            font { family: "Tambrel Medium"; pixelSize: 12 }
        }
        Image {
            x: 1168
            y: 14
            width: 24
            height: 24
            sourceSize: Qt.size(24, 24)
            source: root.image("icons.Orbek_Emblem", "#61a3d3")
        }
        // The search field and the cards lie raised, on the client's shadow of four steps.
        Rectangle { x: 13; y: 75; width: 1186; height: 46; color: "#f2f4f6" }
        Rectangle { x: 14; y: 76; width: 1184; height: 44; color: "#eef0f2" }
        Rectangle { x: 15; y: 77; width: 1182; height: 42; color: "#dbdddf" }
        Rectangle { x: 16; y: 77; width: 1180; height: 41; color: "#bfc0c2" }
        Rectangle {
            x: 16
            y: 77
            width: 1180
            height: 40
            color: "white"
            Image {
                x: 18
                y: 8
                width: 24
                height: 24
                sourceSize: Qt.size(24, 24)
                source: root.image("icons.Magnifier", root.grey)
            }
            Text {
                x: 57
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 1
                text: "Search orders, customers, equipment and parts"
                color: root.grey
                font { family: "Tambrel Medium"; pixelSize: 14 }
            }
            Rectangle { x: 1139; width: 1; height: parent.height; color: root.grey }
            Image {
                x: 1150
                y: 10
                width: 20
                height: 20
                sourceSize: Qt.size(20, 20)
                source: root.image("icons.Barcode_Small", root.grey)
            }
        }
        Repeater {
            model: root.orders

            Item {
                required property var modelData
                required property int index

                x: 16
                y: 133 + index * 133
                width: 1180
                height: 117

                Rectangle { x: -3; y: -2; width: parent.width + 6; height: parent.height + 6; radius: 6; color: "#f2f4f6" }
                Rectangle { x: -2; y: -1; width: parent.width + 4; height: parent.height + 4; radius: 5; color: "#eef0f2" }
                Rectangle { x: -1; width: parent.width + 2; height: parent.height + 2; radius: 5; color: "#dbdddf" }
                Rectangle { width: parent.width; height: parent.height + 1; radius: 4; color: "#bfc0c2" }
                Rectangle { width: parent.width; height: parent.height; radius: 4; color: "white" }
                Image {
                    x: 16
                    y: 17
                    width: 16
                    height: 16
                    sourceSize: Qt.size(16, 16)
                    source: root.image("icons.Clipboard_List", "#2a2b2c")
                }
                Text {
                    x: 36
                    y: 16
                    text: parent.modelData.title
                    color: root.ink
                    font { family: "Tambrel Medium"; pixelSize: 14 }
                }
                Text {
                    x: 16
                    y: 33
                    text: parent.modelData.line
                    color: root.grey
                    font { family: "Tambrel Medium"; pixelSize: 14 }
                }
                Rectangle {
                    x: 16
                    y: 66
                    width: chip.implicitWidth + 22
                    height: 35
                    radius: 4
                    color: parent.modelData.fill
                    Text {
                        id: chip

                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.parent.modelData.state
                        color: parent.parent.modelData.ink
                        font { family: "Tambrel Medium"; pixelSize: 12 }
                    }
                }
            }
        }
        // The list's scroll bar, at rest.
        Rectangle { x: 1206; y: 60; width: 4; height: 563; radius: 2; color: "#c3c5c8" }
    }
}
