pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The option list under a dropdown edit, opened at the selected option. A tap chooses a row; the arrow keys of the
// edit highlight one.
ListView {
    id: root

    required property DropdownOptionsViewModel viewModel

    readonly property real rowHeight: Device.Body1 + 30

    objectName: "dropdownMenuItems"
    implicitWidth: 200
    // Room for six and a half rows, so that a longer list shows that it scrolls.
    implicitHeight: Math.min(contentHeight, rowHeight * 6.5) + topMargin
    topMargin: Spacing.Gap4
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: viewModel.Options
    currentIndex: viewModel.HighlightedIndex
    highlightFollowsCurrentItem: false
    Accessible.role: Accessible.List
    Component.onCompleted: {
        if (viewModel.SelectedIndex >= 0)
            positionViewAtIndex(viewModel.SelectedIndex, ListView.Contain);
    }
    onCurrentIndexChanged: {
        if (currentIndex >= 0)
            positionViewAtIndex(currentIndex, ListView.Contain);
    }

    delegate: ViewHost {
        id: host

        required property int index

        width: root.width
        viewTemplate: DropdownMenuOption {
            id: row

            required property SingleSelectionEditOption viewModel

            option: viewModel
            isHighlighted: host.index === root.viewModel.HighlightedIndex
            restColor: isHighlighted ? Theme.Neutral_Intensity200
                     : isSelected ? Theme.Primary_Intensity10 : "transparent"

            TapHandler {
                onTapped: root.viewModel.choose(row.viewModel)
            }
        }
    }
}
