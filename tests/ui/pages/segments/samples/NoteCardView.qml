import QtQuick
import Tambrel.SegmentSamples
import Tambrel.Theme

Column {
    id: root

    required property NoteCardViewModel viewModel

    objectName: viewModel.Id
    spacing: 4

    FullTextLabel {
        objectName: "title"
        width: root.width
        text: root.viewModel.Title
        color: Theme.Neutral_Intensity900
        font.family: Fonts.Bold
        font.pixelSize: Device.Body1
    }
    FullTextLabel {
        objectName: "text"
        width: root.width
        text: root.viewModel.Text
        color: Theme.Neutral_Intensity700
        font.pixelSize: Device.Caption
    }
}
