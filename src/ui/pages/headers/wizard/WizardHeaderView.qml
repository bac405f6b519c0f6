import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// A wizard's header: the desktop layout on desktops and large screens, else the phone's for the orientation; none
// while the orientation is unclear.
Rectangle {
    id: root

    required property WizardHeaderViewModel viewModel

    objectName: "wizardHeader"
    implicitHeight: content.item?.implicitHeight ?? 0
    // Both looks are bound, so a neutral wizard is white from its first frame, not only once its style changes.
    color: Theme.Color(viewModel.BackgroundApplicationStyle)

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

        WizardHeaderDesktopTemplate { viewModel: root.viewModel }
    }

    Component {
        id: landscape

        WizardHeaderMobileLandscapeTemplate { viewModel: root.viewModel }
    }

    Component {
        id: portrait

        WizardHeaderMobilePortraitTemplate { viewModel: root.viewModel }
    }
}
