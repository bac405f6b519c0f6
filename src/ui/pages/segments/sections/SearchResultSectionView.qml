import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The caption row of a search category, with its summary at the end.
Item {
    id: root

    required property SearchResultSectionViewModel viewModel

    objectName: viewModel.Id
    visible: viewModel.IsVisible
    implicitHeight: Math.max(caption.implicitHeight, summary.implicitHeight) + 8

    AppLabel {
        id: caption

        objectName: "caption"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width - summary.implicitWidth - 8)
        text: root.viewModel.Caption
        color: Theme.Neutral_Intensity900
        font.pixelSize: Device.Body2
    }

    AppLabel {
        id: summary

        objectName: "summaryText"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.viewModel.SummaryText
        color: Theme.Neutral_Intensity700
        font.pixelSize: Device.Caption
        horizontalAlignment: Text.AlignRight
    }
}
