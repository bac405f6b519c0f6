pragma ComponentBehavior: Bound
import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// The caption/value rows under an element's title: side by side for the inline kinds, the caption above its value
// for the list kinds, and the summary last.
Column {
    id: root

    required property PropertiesViewModel viewModel
    readonly property bool isInline: viewModel.TemplateKey === "inline" || viewModel.TemplateKey === "tableInline"

    objectName: "properties"
    spacing: root.isInline ? 4 : 8

    component PropertyRow: Item {
        id: row

        required property PropertyViewModel modelData
        property bool isSummary
        property bool isInline

        implicitHeight: Math.max(actions.implicitHeight,
                                 row.isInline ? Math.max(caption.implicitHeight, value.implicitHeight)
                                              : caption.implicitHeight + value.implicitHeight)

        FullTextLabel {
            id: caption

            objectName: row.modelData.CaptionId
            y: row.isInline ? (row.height - implicitHeight) / 2 : 0
            width: row.isInline ? Math.min(implicitWidth, row.width * 0.4) : row.width - actions.width
            text: row.modelData.Caption
            color: Theme.Neutral_Intensity600
            font.pixelSize: Device.SmallText
            maximumLineCount: row.modelData.MaxLines
            elide: Text.ElideRight
        }
        FullTextLabel {
            id: value

            objectName: row.modelData.ValueId
            x: row.isInline ? caption.width + (caption.text === "" ? 0 : 8) : 0
            y: row.isInline ? (row.height - implicitHeight) / 2 : caption.implicitHeight
            width: row.width - x - actions.width
            text: row.modelData.Value
            color: row.modelData.IsHighlighted ? Theme.Primary_Intensity600 : Theme.Neutral_Intensity900
            font.family: row.isSummary || row.modelData.IsHighlighted ? Fonts.Bold : Fonts.Regular
            font.pixelSize: Device.SmallText
            maximumLineCount: row.modelData.MaxLines
            elide: Text.ElideRight
        }
        // The row's own buttons, at its end.
        Row {
            id: actions

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16

            Repeater {
                model: row.modelData.Actions
                GrayRoundButton {
                    required property ImageButtonExViewModel viewModel

                    objectName: viewModel.AutomationId
                    leftPadding: 8
                    rightPadding: 8
                    primaryImageSource: viewModel.Source
                    tapCommand: viewModel.CommandAsync
                    visible: viewModel.IsVisible
                }
            }
        }
    }

    Repeater {
        model: root.viewModel.Properties
        PropertyRow { width: root.width; isInline: root.isInline }
    }

    Repeater {
        model: root.viewModel.Summary ? [root.viewModel.Summary] : []
        PropertyRow { width: root.width; isInline: root.isInline; isSummary: true }
    }
}
