import QtQuick
import Tambrel.Elements
import Tambrel.Pages
import Tambrel.Theme

// Two captions with their values on one line, or as two columns when they do not fit. It starts transparent: the
// info bar fades it in. Its view-model may go before it does, when the info bar is replaced.
Item {
    id: root

    required property InfoListViewModel viewModel

    objectName: "InfoBar"
    opacity: 0
    implicitHeight: layout.implicitHeight + 16

    InfoBarLayout {
        id: layout

        x: 16
        y: 8
        width: root.width - 16

        AppLabel {
            objectName: root.viewModel?.LeftProperty?.CaptionId ?? ""
            text: root.viewModel?.LeftProperty?.Caption ?? ""
            color: Theme.Neutral_Intensity600
            font.pixelSize: Device.SmallText
            visible: !!root.viewModel?.LeftProperty
        }

        FullTextLabel {
            objectName: root.viewModel?.LeftProperty?.ValueId ?? ""
            text: root.viewModel?.LeftProperty?.Value ?? ""
            font.pixelSize: Device.SmallText
            font.family: root.viewModel?.LeftProperty?.IsHighlighted ? Fonts.Bold : Fonts.Regular
            visible: !!root.viewModel?.LeftProperty
        }

        AppLabel {
            objectName: root.viewModel?.RightProperty?.CaptionId ?? ""
            text: root.viewModel?.RightProperty?.Caption ?? ""
            color: Theme.Neutral_Intensity600
            font.pixelSize: Device.SmallText
            visible: !!root.viewModel?.RightProperty
        }

        FullTextLabel {
            objectName: root.viewModel?.RightProperty?.ValueId ?? ""
            text: root.viewModel?.RightProperty?.Value ?? ""
            font.pixelSize: Device.SmallText
            font.family: root.viewModel?.RightProperty?.IsHighlighted ? Fonts.Bold : Fonts.Regular
            visible: !!root.viewModel?.RightProperty
        }
    }
}
