import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The simple header of a page: the desktop layout on desktops and large screens, else the phone's for the
// orientation; none while the orientation is unclear. Each change of form builds the content anew.
Rectangle {
    id: root

    required property SimpleHeaderViewModel viewModel
    // The page sets it to the mix of its expanded and collapsed header colours. Not a binding, which a theme change
    // would bring back over the page's colour; unset, the header has a colour of its own.
    property var headerBackgroundColor
    readonly property color backgroundColor: headerBackgroundColor
                                             ?? Theme.Color(viewModel.IsDefaultStyle
                                                            ? ApplicationStyle.BrandHeader_Background
                                                            : ApplicationStyle.General_IntensityWhiteX1)

    objectName: "simpleHeader"
    implicitHeight: content.item?.implicitHeight ?? 0
    color: backgroundColor

    Loader {
        id: content

        x: Device.SafeInsets.left
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right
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

        SimpleHeaderDesktopTemplate { viewModel: root.viewModel }
    }

    Component {
        id: landscape

        SimpleHeaderMobileLandscapeTemplate { viewModel: root.viewModel }
    }

    Component {
        id: portrait

        SimpleHeaderMobilePortraitTemplate { viewModel: root.viewModel }
    }
}
