import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The quick action bar beside the pages: a toggle between the wide bar and the strip, a notice while no page offers
// actions, and one group per page. A group fades in and out in 200 ms and reports each end to its view-model.
QuickActionBarLayout {
    id: root

    required property QuickActionBarViewModel viewModel

    objectName: "quickActionBar"
    isMaximized: viewModel.IsQuickActionBarMaximized

    QuickActionBarButton {
        objectName: "maximizeOrMinimize"
        width: parent.width
        primaryImageSource: Icon.ChevronRight
        secondaryImageSource: Icon.ChevronLeft
        isPrimaryState: root.viewModel.IsQuickActionBarMaximized
        // An icon alone: a screen reader hears what a press does, as with the window's own buttons.
        description: Texts.general(isPrimaryState ? "Accessible_Minimize" : "Accessible_Maximize")
        tapCommand: root.viewModel.MaximizeOrMinimizeCommand
    }

    Item {
        id: notice

        readonly property bool isShown: root.viewModel.NoActionsAvailable

        objectName: "NoActionsAvailable"
        width: parent.width
        implicitHeight: noticeLabel.implicitHeight
        visible: false
        opacity: 0
        onIsShownChanged: {
            if (isShown) {
                visible = true;
                noticeFade.restart();
            } else {
                noticeFade.stop();
                opacity = 0;
                visible = false;
            }
        }
        Component.onCompleted: {
            if (isShown) {
                visible = true;
                noticeFade.restart();
            }
        }

        FullTextLabel {
            id: noticeLabel

            objectName: "noActionsAvailableLabel"
            width: parent.width
            padding: Spacing.Gap16
            text: Texts.general("NoActionsAvailable")
            color: Theme.General_IntensityWhite
            font.pixelSize: Device.SmallText
            opacity: root.isMaximized ? 1 : 0
        }

        NumberAnimation {
            id: noticeFade

            target: notice
            property: "opacity"
            to: 1
            duration: 200
            easing.type: Easing.InOutCubic
        }
    }

    AppScrollView {
        width: parent.width
        height: Math.min(groups.implicitHeight, Math.max(0, (root.parent?.height ?? 0) - y))

        Column {
            id: groups

            width: root.width

            Repeater {
                model: root.viewModel.QuickActionViewModels

                // Qt 6.4's linter does not let a delegate with required properties see the ids around it.
                // qmllint disable unqualified
                ViewHost {
                    width: groups.width
                    viewTemplate: QuickActionGroup { isMaximized: root.isMaximized }
                }
                // qmllint enable unqualified
            }
        }
    }
}
