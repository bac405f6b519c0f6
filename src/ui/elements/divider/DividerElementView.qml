import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// A rule across the section, broken by the centred caption with its icon, the highlight near the left edge and the
// button at the right edge. DividerLayout places them; the rule lies beneath.
DividerLayout {
    id: root

    required property DividerElementViewModel viewModel

    objectName: viewModel.Id
    rule: rule
    icon: captionIcon
    caption1: caption1
    caption2: caption2
    highlight: highlight
    button: action

    DividerRule {
        id: rule

        objectName: "rule"
        strokeWidth: root.viewModel.Line.StrokeWidth
        color: Theme.Shade(root.viewModel.Line.ColorStyle, root.viewModel.Line.ColorIntensity)
    }
    Item {
        id: captionIcon

        visible: root.viewModel.CaptionIcon !== ""
        implicitWidth: 16 + 5
        implicitHeight: 16 + 2

        AppIcon {
            objectName: "middle.icon"
            x: 5
            y: 2
            size: Qt.size(16, 16)
            source: root.viewModel.CaptionIcon
            color: Theme.Shade(root.viewModel.CaptionColorStyle, ColorIntensity.Intensity400)
        }
    }
    AppLabel {
        id: caption1

        objectName: "middle.caption1"
        visible: root.viewModel.HasCaption1
        leftPadding: Spacing.Gap10
        rightPadding: Spacing.Gap10
        text: root.viewModel.Caption1
        color: Theme.Shade(root.viewModel.CaptionColorStyle, root.viewModel.CaptionIntensity)
        font.pixelSize: Device.SmallText
        horizontalAlignment: Text.AlignHCenter
    }
    AppLabel {
        id: caption2

        objectName: "middle.caption2"
        visible: root.viewModel.HasCaption2
        leftPadding: Spacing.Gap10
        rightPadding: Spacing.Gap10
        text: root.viewModel.Caption2
        color: Theme.Shade(root.viewModel.CaptionColorStyle, root.viewModel.CaptionIntensity)
        font.pixelSize: Device.SmallText
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        id: highlight

        readonly property color tint: Theme.Shade(root.viewModel.Highlight.ColorStyle,
                                                  root.viewModel.Highlight.ColorIntensity)

        visible: root.viewModel.Highlight.IsVisible
        leftPadding: Spacing.Gap5
        rightPadding: Spacing.Gap5
        clip: true

        Item {
            visible: root.viewModel.Highlight.Icon !== ""
            width: 2 + 16 + 3
            height: 16
            anchors.verticalCenter: parent.verticalCenter

            AppIcon {
                objectName: "left.icon"
                x: 2
                size: Qt.size(16, 16)
                source: root.viewModel.Highlight.Icon
                color: highlight.tint
            }
        }
        AppLabel {
            objectName: "left.caption"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.viewModel.Highlight.Caption.trim() !== ""
            text: root.viewModel.Highlight.Caption
            color: highlight.tint
            font.pixelSize: Device.SmallText
        }
    }
    ImageButtonEx {
        id: action

        objectName: "action"
        visible: root.viewModel.ImageButton !== null
        size: Device.Icon24
        svgPadding: Spacing.Gap4
        isBackgroundCircular: true
        backgroundColor: "transparent"
        svgFillColor: Theme.Neutral_Intensity600
        primaryImageSource: root.viewModel.ImageButton?.Source ?? ""
        tapCommand: root.viewModel.ImageButton?.CommandAsync ?? null
        description: root.viewModel.ImageButton?.Caption ?? ""
        Tracking.track: true
    }
}
