import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The detailed header of a page: the desktop layout on desktops and large screens, else the phone's for the
// orientation; none while the orientation is unclear. Each change of form builds the content anew. On a phone the
// page gives it a height between `collapsedHeight` and its implicit height as its content scrolls.
Item {
    id: root

    required property DetailedHeaderViewModel viewModel
    // The page sets it to the mix of its expanded and collapsed header colours. Not a binding, which a theme change
    // would bring back over the page's colour; unset, the header has a colour of its own.
    property var headerBackgroundColor
    readonly property color backgroundColor: headerBackgroundColor ?? Theme.Color(viewModel.BackgroundApplicationStyle)
    readonly property real collapsedHeight: content.item?.collapsedHeight ?? implicitHeight

    objectName: "detailedHeader"
    implicitHeight: content.item?.implicitHeight ?? 0

    Loader {
        id: content

        width: root.width
        height: root.height
        sourceComponent: {
            if (Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop)
                return desktop;
            if (Device.IsOrientationPortrait && !Device.IsOrientationLandscape)
                return portrait;
            if (Device.IsOrientationLandscape && !Device.IsOrientationPortrait)
                return landscape;
            return null;
        }
    }

    // Qt 6.4's Loader refuses the bound components that would let the linter see `root`.
    // qmllint disable unqualified
    Component {
        id: desktop

        DetailedHeaderDesktopTemplate {
            viewModel: root.viewModel
            color: root.backgroundColor
        }
    }

    Component {
        id: landscape

        DetailedHeaderMobileLandscapeTemplate {
            viewModel: root.viewModel
            color: root.backgroundColor
        }
    }

    Component {
        id: portrait

        DetailedHeaderMobilePortraitTemplate {
            viewModel: root.viewModel
            headerBackgroundColor: root.backgroundColor
        }
    }
}
