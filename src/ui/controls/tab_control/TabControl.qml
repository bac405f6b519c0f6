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
// A click selects a tab; a drag and the wheel scroll the strip. The strip is one stop of the Tab key, and the arrow
// keys then select the tab beside the selected one.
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
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: Texts.general("Accessible_Tabs")
    Keys.onLeftPressed: strip.selectBy(-1)
    Keys.onRightPressed: strip.selectBy(1)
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

    // Around the selected tab.
    FocusRing {
        anchors.fill: undefined
        x: line.x - strip.linePadding
        width: line.width + 2 * strip.linePadding
        height: root.height
        item: root
    }
}
