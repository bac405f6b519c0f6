pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tambrel.Theme

// A drop-down list that picks one item. `selectedIndex` and `selectedItem` follow each other, so set or bind either.
// Write `selectedItem` back only when it differs: a `var` property reports every assignment as a change.
StyledButton {
    id: root

    property var itemsSource: []
    // A function from an item to its text.
    property var sourceItemLabelConverter: item => String(item)
    // Shown while nothing is selected.
    property string title
    property bool hasBorder: true
    property int selectedIndex: -1
    property var selectedItem: null
    readonly property var items: sourceItems.map(item => labelOf(item))

    readonly property var sourceItems: Array.from(itemsSource ?? [])
    property bool isReady
    // Tells a screen reader that the list is open.
    readonly property bool accessibleExpanded: flyout.visible

    function labelOf(item: var): string {
        return sourceItemLabelConverter.call(root, item);
    }

    // An item that is not in the list stands for the first one with the same text. One in the list keeps its own place
    // where an earlier one has its text: matched by text, it would be replaced by that one as it is chosen.
    function indexOf(item: var): int {
        if (item === null || item === undefined)
            return -1;
        const index = sourceItems[selectedIndex] === item ? selectedIndex : sourceItems.indexOf(item);
        return index >= 0 ? index : items.indexOf(labelOf(item));
    }

    function select(index: int) {
        if (!isReady)
            return;
        isReady = false;
        index = Math.max(-1, Math.min(index, items.length - 1));
        if (selectedIndex !== index)
            TwoWay.set(root, "selectedIndex", index);
        if (selectedItem !== (sourceItems[index] ?? null))
            TwoWay.set(root, "selectedItem", sourceItems[index] ?? null);
        isReady = true;
    }

    text: items[selectedIndex] ?? title
    padding: Spacing.Gap10
    rightPadding: chevron.width + Spacing.Gap16
    font.family: Fonts.Regular
    font.pixelSize: Device.Body1
    opacity: isActive ? 1 : 0.5
    accessibleRole: Accessible.ComboBox
    Keys.onUpPressed: select(Math.max(0, selectedIndex - 1))
    Keys.onDownPressed: select(selectedIndex + 1)
    onClicked: {
        if (isActive)
            flyout.open();
    }
    onItemsChanged: select(indexOf(selectedItem))
    onSelectedIndexChanged: select(selectedIndex)
    onSelectedItemChanged: select(indexOf(selectedItem))
    Component.onCompleted: {
        isReady = true;
        select(selectedItem === null ? selectedIndex : indexOf(selectedItem));
    }

    background: InputBorder {
        readonly property bool hasKeyboard: root.activeFocus && KeyboardUse.isOn

        visible: root.hasBorder || hasKeyboard
        isFocused: hasKeyboard || flyout.visible
        isHovered: root.isMouseOver
    }
    contentItem: AppLabel {
        text: root.text
        font: root.font
        color: root.selectedIndex < 0 ? Theme.Neutral_Intensity600 : Theme.Neutral_Intensity900
        verticalAlignment: Text.AlignVCenter
    }

    AppIcon {
        id: chevron

        x: root.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        source: Icon.ChevronDown
        size: Device.Icon20
    }

    PickerFlyout {
        id: flyout

        readonly property int rowHeight: Math.round(Device.Body1 * 2.6)

        width: root.width
        padding: Spacing.Gap4
        contentHeight: Math.min(root.items.length, 8) * rowHeight

        ListView {
            id: list

            objectName: "pickerItems"
            anchors.fill: parent
            model: flyout.visible ? root.items : []
            focus: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            onCountChanged: currentIndex = root.selectedIndex
            T.ScrollBar.vertical: AppScrollBar {}

            FlickFinisher { view: list }

            delegate: PickerButton {
                required property int index
                required property string modelData

                width: list.width
                height: flyout.rowHeight
                leftPadding: Spacing.Gap6
                text: modelData
                horizontalAlignment: Text.AlignLeft
                isSelected: ListView.isCurrentItem
                onClicked: {
                    root.select(index);
                    flyout.close();
                }
            }
        }
    }
}
