import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The actions of one page in the quick action bar, under the title of its tab's actions.
Column {
    id: root

    required property QuickActionViewModel viewModel
    property bool isMaximized
    readonly property int shownState: viewModel.State

    function follow() {
        if (shownState === VisibilityState.Showing) {
            visible = true;
            fadeOut.stop();
            fadeIn.restart();
        } else if (shownState === VisibilityState.Hiding) {
            // As with the floating action button: a fade-in that went on would report Visible during the fade-out.
            fadeIn.stop();
            fadeOut.restart();
        }
    }

    objectName: viewModel.PageId
    visible: false
    opacity: 0
    onShownStateChanged: follow()
    Component.onCompleted: follow()

    AppLabel {
        objectName: "title"
        width: parent.width
        padding: Spacing.Gap16
        text: root.viewModel.Title
        color: Theme.General_IntensityWhite
        font.pixelSize: Device.SmallText
        opacity: root.isMaximized ? 1 : 0
        visible: root.viewModel.Actions.Count > 0
    }

    Column {
        objectName: "actions"
        width: parent.width

        Repeater {
            model: root.viewModel.Actions

            // qmllint disable unqualified
            ViewHost {
                width: parent.width
                viewTemplate: QuickActionBarButton {
                    required property ImageButtonExViewModel viewModel

                    objectName: viewModel.AutomationId
                    primaryImageSource: viewModel.Source
                    // The strip has room for the icon alone; the caption still names the button.
                    caption: root.isMaximized ? viewModel.Caption : ""
                    description: viewModel.Caption
                    tapCommand: viewModel.CommandAsync
                }
            }
            // qmllint enable unqualified
        }
    }

    SequentialAnimation {
        id: fadeIn

        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 200; easing.type: Easing.InOutCubic }
        ScriptAction { script: root.viewModel.State = VisibilityState.Visible }
    }

    SequentialAnimation {
        id: fadeOut

        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 200; easing.type: Easing.InOutCubic }
        ScriptAction { script: root.viewModel.State = VisibilityState.Hidden }
    }
}
