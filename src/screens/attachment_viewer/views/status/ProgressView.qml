import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// A download that waits, with a spinning circle, or runs, with its share and sizes.
StatusLayers {
    id: root

    required property ProgressViewModel viewModel

    objectName: "progressView"
    thumbnailPath: viewModel.ThumbnailPath

    Item {
        width: parent.width
        height: 180

        ProgressCircle {
            objectName: "ProgressCircle"
            anchors.centerIn: parent
            width: 180
            height: 180
            strokeWidth: 6
            // Dark in either theme, as the page is: a light track would outshine the part that has come.
            trackColor: ApplicationStyle.Neutral_IntensityX900
            spinnerColor: ApplicationStyle.Primary_Intensity400
            progress: root.viewModel.Percent
        }

        AppImage {
            objectName: "pendingImage"
            anchors.centerIn: parent
            width: 88
            height: 88
            source: Icon.CloudDownloadBig
            visible: root.viewModel.IsPending
        }

        AppLabel {
            objectName: "percentageText"
            anchors.fill: parent
            text: root.viewModel.PercentText
            color: Theme.Primary_Intensity400
            font.pixelSize: Device.Headline1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            visible: !root.viewModel.IsPending
        }
    }

    StatusText {
        objectName: "progressText"
        text: root.viewModel.Text
        font.pixelSize: Device.Headline2
    }

    StatusText {
        objectName: "additionalText"
        text: root.viewModel.TextDetails
        font.pixelSize: Device.SmallText
        visible: text !== ""
    }
}
