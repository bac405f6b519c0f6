import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// The showcase of the application's own controls with sample data: a white header with a close button, a strip of
// fourteen tabs, and the selected tab's samples below it.
Rectangle {
    id: root

    required property NativeDemoView viewModel
    readonly property NativeDemoViewModel samples: viewModel.Samples

    objectName: "NativeDemo"
    color: Theme.General_IntensityWhiteX1

    BaseHeader {
        id: header

        width: root.width
        headerStyle: HeaderColorStyle.White
        backButtonType: BackButtonType.Close
        isNativeNavigation: false
        titleText: "Native Demo"
    }

    TabControl {
        id: tabs

        objectName: "ColorsAndFonts"
        y: header.height + Device.SafeInsets.top
        width: root.width
        model: ["DataGrid", "DataGrid2", "Custom Desktop Layout", "AttachmentInfoElement", "Grid Bug Reproduction",
            "PopupMenu", "Font", "Colors", "Text Button Positive", "Text Button Negative", "Simple Button", "Snackbar",
            "Time", "Card Reader"]
        selectionColor: Theme.General_IntensityBlackX1
        linePadding: Spacing.Gap12
        delegate: DemoTabTitle {}
        // Each tab chosen counts as a use of the strip, named by its title.
        onSelectedIndexChanged: Tracking.reportTab(model[selectedIndex])
    }

    // Built with the page, each tab shown while it is selected.
    Item {
        id: content

        objectName: "tabContent"
        y: tabs.y + tabs.height
        width: root.width
        height: root.height - y - Device.SafeInsets.bottom
        clip: true

        DemoDataGrid {
            width: content.width
            height: content.height
            visible: tabs.selectedIndex === 0
            viewModel: root.viewModel.DataGrid
        }

        DemoDataGrid {
            width: content.width
            height: content.height
            visible: tabs.selectedIndex === 1
            viewModel: root.viewModel.DataGrid2
        }

        CustomLayoutTab {
            width: content.width
            height: content.height
            visible: tabs.selectedIndex === 2
        }

        AttachmentInfoTab {
            width: content.width
            height: content.height
            visible: tabs.selectedIndex === 3
            samples: root.samples
        }

        GridBugTab {
            width: content.width
            height: content.height
            visible: tabs.selectedIndex === 4
        }

        PopupMenuTab {
            width: content.width
            height: content.height
            visible: tabs.selectedIndex === 5
            samples: root.samples
        }

        FontTab {
            width: content.width
            height: content.height
            visible: tabs.selectedIndex === 6
            samples: root.samples
        }

        ColorsTab {
            width: content.width
            height: content.height
            visible: tabs.selectedIndex === 7
            samples: root.samples
        }

        TextButtonsTab {
            width: content.width
            height: content.height
            visible: tabs.selectedIndex === 8
            samples: root.samples
            groups: root.samples.PositiveButtonGroups
            isPositive: true
        }

        TextButtonsTab {
            width: content.width
            height: content.height
            visible: tabs.selectedIndex === 9
            samples: root.samples
            groups: root.samples.NegativeButtonGroups
            isPositive: false
        }

        SimpleButtonTab {
            width: content.width
            height: content.height
            visible: tabs.selectedIndex === 10
            samples: root.samples
        }

        SnackbarTab {
            width: content.width
            height: content.height
            visible: tabs.selectedIndex === 11
            samples: root.samples
        }

        TimeTab {
            width: content.width
            height: content.height
            visible: tabs.selectedIndex === 12
            samples: root.samples
        }

        CardReaderTab {
            width: content.width
            height: content.height
            visible: tabs.selectedIndex === 13
            samples: root.samples
        }
    }
}
