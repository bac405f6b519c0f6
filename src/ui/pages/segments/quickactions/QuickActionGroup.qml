import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The actions of one page in the quick action bar, under the title of its tab's actions.
Column {
    id: root

    required property QuickActionViewModel modelData
    property bool isMaximized
    readonly property int shownState: modelData.State

    function follow() {
        if (shownState === VisibilityState.Showing) {
            visible = true;
            fadeOut.stop();
            fadeIn.restart();
        } else if (shownState === VisibilityState.Hiding) {
            fadeIn.stop();
            fadeOut.restart();
        }
    }

    objectName: modelData.PageId
    visible: false
    opacity: 0
    onShownStateChanged: follow()
    Component.onCompleted: follow()

    AppLabel {
        objectName: "title"
        width: parent.width
        padding: Spacing.Gap16
        text: root.modelData.Title
        color: Theme.General_IntensityWhite
        font.pixelSize: Device.SmallText
        opacity: root.isMaximized ? 1 : 0
        visible: root.modelData.Actions.Count > 0
    }

    Column {
        objectName: "actions"
        width: parent.width

        Repeater {
            model: root.modelData.Actions

            // qmllint disable unqualified
            QuickActionBarButton {
                required property ImageButtonExViewModel modelData

                objectName: modelData.AutomationId
                width: parent.width
                primaryImageSource: modelData.Source
                caption: root.isMaximized ? modelData.Caption : ""
                tapCommand: modelData.CommandAsync
            }
            // qmllint enable unqualified
        }
    }

    SequentialAnimation {
        id: fadeIn

        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 200; easing.type: Easing.InOutCubic }
        ScriptAction { script: root.modelData.State = VisibilityState.Visible }
    }

    SequentialAnimation {
        id: fadeOut

        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 200; easing.type: Easing.InOutCubic }
        ScriptAction { script: root.modelData.State = VisibilityState.Hidden }
    }
}
