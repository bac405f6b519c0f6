import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// A contact's buttons with a thin line before each column: in one row with captions, or icon-only in pairs where the
// width that they are given is less than that row.
Item {
    id: root

    required property ContactElementViewModel viewModel
    readonly property alias layout: actionsLayout

    implicitWidth: actionsLayout.implicitWidth
    implicitHeight: actionsLayout.implicitHeight

    ContactActionsLayout {
        id: actionsLayout

        width: root.width
        height: root.height

        Repeater {
            model: root.viewModel.Actions

            // qml-delegates: the layout sets its direct children's captions, so each reads a view-model that may be null.
            ImageButtonEx {
                id: button

                required property ContactElementActionViewModel viewModel
                // Set by the layout.
                property bool showsCaption: true
                readonly property real smallWidth: svgLeftPadding + size.width + svgRightPadding
                readonly property real largeWidth: Math.max(smallWidth, Math.ceil(metrics.advanceWidth) + 16)
                readonly property real largeHeight: 40 + size.height + Math.ceil(metrics.height) + 4

                objectName: viewModel?.AutomationId ?? ""
                primaryImageSource: viewModel?.Icon ?? ""
                size: Device.Icon24
                svgLeftPadding: Spacing.Gap20
                svgRightPadding: Spacing.Gap20
                topPadding: showsCaption ? Spacing.Gap20 : 0
                bottomPadding: showsCaption ? Spacing.Gap20 : 0
                svgFillColor: Theme.Primary_Intensity400
                backgroundColor: "transparent"
                caption: showsCaption ? viewModel?.Caption ?? "" : ""
                description: viewModel?.Caption ?? ""
                captionFontSize: Device.MicroLabel
                tapCommand: viewModel?.Command ?? null
                Tracking.track: true

                TextMetrics {
                    id: metrics

                    font.family: Fonts.Medium
                    font.pixelSize: Device.MicroLabel
                    text: button.viewModel?.Caption ?? ""
                }
            }
        }
    }

    Repeater {
        model: actionsLayout.separators

        Rectangle {
            required property rect modelData

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            color: Theme.Neutral_Intensity300
        }
    }
}
