pragma ComponentBehavior: Bound
import QtQuick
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

        implicitHeight: row.isInline ? Math.max(caption.implicitHeight, value.implicitHeight)
                                      : caption.implicitHeight + value.implicitHeight

        FullTextLabel {
            id: caption

            objectName: row.modelData.CaptionId
            width: row.isInline ? Math.min(implicitWidth, row.width * 0.4) : row.width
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
            y: row.isInline ? 0 : caption.implicitHeight
            width: row.width - x
            text: row.modelData.Value
            color: row.modelData.IsHighlighted ? Theme.Primary_Intensity600 : Theme.Neutral_Intensity900
            font.family: row.isSummary || row.modelData.IsHighlighted ? Fonts.Bold : Fonts.Regular
            font.pixelSize: Device.SmallText
            maximumLineCount: row.modelData.MaxLines
            elide: Text.ElideRight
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
