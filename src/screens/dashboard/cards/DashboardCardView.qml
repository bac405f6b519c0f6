import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// A small card of the dashboard: its icon and caption in the card's colour, and the figure with a short text beside it.
ShadowContentView {
    id: root

    required property DashboardCardViewModel viewModel
    readonly property color cardColor: Theme.Color(viewModel.Color)

    implicitHeight: content.implicitHeight + 24
    radius: 4
    elevation: 2
    color: Theme.General_IntensityWhiteX1

    Column {
        id: content

        x: 16
        y: 12
        width: root.width - 32
        spacing: Spacing.Gap16

        DashboardCardCaption {
            width: parent.width
            icon: root.viewModel.Icon
            caption: root.viewModel.Caption
            color: root.cardColor
        }

        DashboardCardFigure {
            width: parent.width
            number: root.viewModel.Number
            text: root.viewModel.AdditionalTextLeft
        }
    }
}
