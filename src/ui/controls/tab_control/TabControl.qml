import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A strip of tabs that scrolls sideways and keeps the selected tab in the middle, with a line under it. `delegate`
// makes a tab for each entry of `model` and styles it in the states of TabStrip:
//
//     TabControl {
//         model: root.viewModel.Tabs
//         selectionColor: Theme.Primary_Intensity500
//         delegate: AppLabel { states: State { name: "Selected"; PropertyChanges { ... } } }
//     }
//
// A click selects a tab; a drag and the wheel scroll the strip.
PanArea {
    id: root

    property alias model: tabs.model
    property alias delegate: tabs.delegate
    property alias selectedIndex: strip.selectedIndex
    property alias isTabBrandHeader: strip.isTabBrandHeader
    property alias linePadding: strip.linePadding
    property color selectionColor: "transparent"
    readonly property alias strip: strip

    implicitWidth: strip.implicitWidth
    implicitHeight: strip.implicitHeight
    clip: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: objectName
    onPanStarted: strip.notifyPanStarted()
    onPanChanged: totalX => strip.notifyPanChanged(totalX)
    onPanCompleted: strip.notifyPanCompleted()
    onWheelChanged: delta => strip.notifyWheelChanged(delta)

    TabStrip {
        id: strip

        anchors.fill: parent
        selector: line

        Repeater {
            id: tabs
        }

        Rectangle {
            id: line

            objectName: "Selector"
            color: root.selectionColor
        }

        TapHandler {
            onTapped: eventPoint => strip.selectAt(eventPoint.position.x)
        }
    }
}
