import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// A contact in full: the title and texts on the left, the buttons on the right. From 767 wide the buttons get the room
// of one row with captions, below it that of their small form.
Item {
    id: root

    required property ContactElementViewModel viewModel

    objectName: viewModel.Id
    implicitHeight: Math.max(texts.implicitHeight, actions.visible ? actions.implicitHeight : 0)
    Accessible.role: Accessible.Grouping
    Accessible.name: viewModel.Title.Caption.Text || viewModel.Caption

    Column {
        id: texts

        readonly property real innerWidth: width - leftPadding - rightPadding

        width: root.width - (actions.visible ? actions.width : 0)
        anchors.verticalCenter: parent.verticalCenter
        topPadding: Spacing.Gap16
        bottomPadding: Spacing.Gap16
        leftPadding: root.viewModel.IsEmbedded ? 0 : Spacing.Gap16
        rightPadding: leftPadding
        spacing: Spacing.Gap2

        TitleWithIconView {
            width: texts.innerWidth
            viewModel: root.viewModel.Title
            visible: root.viewModel.Title.Caption.IsVisible
        }

        AppLabel {
            objectName: "caption"
            width: texts.innerWidth
            text: root.viewModel.Caption
            visible: text !== ""
            color: Theme.Neutral_Intensity900
            font.pixelSize: Device.Caption
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }

        FullTextLabel {
            objectName: "text1"
            width: texts.innerWidth
            text: root.viewModel.Text1
            visible: text !== ""
            color: Theme.Neutral_Intensity600
            font.pixelSize: Device.Caption
        }

        FullTextLabel {
            objectName: "text2"
            width: texts.innerWidth
            text: root.viewModel.Text2
            visible: text !== ""
            color: Theme.Neutral_Intensity600
            font.pixelSize: Device.Caption
        }
    }

    ContactActions {
        id: actions

        objectName: "actions"
        x: root.width - width
        // The measures are named so that the width follows them too.
        width: layout.oneRowWidth, layout.minimumWidth, layout.widthWithin(root.width)
        height: root.height
        viewModel: root.viewModel
        visible: root.viewModel.Actions.Count > 0
    }
}
