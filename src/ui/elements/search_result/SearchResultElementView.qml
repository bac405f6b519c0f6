import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// A search hit: icon and heading, the description below, the details flowing below that, and the quantity with its
// unit boxed in the top right corner. Within a search the matches of the term are emphasised; texts stay plain.
SearchResultLayout {
    id: root

    required property SearchResultElementViewModel viewModel

    objectName: viewModel.Id
    Accessible.name: root.viewModel.Heading
    cornerBox: box
    icon: icon
    heading: heading
    description: description

    Rectangle {
        id: box

        // A quantity of spaces shows no box, and the lines take the room that it would have taken.
        visible: root.viewModel.HasQuantity
        implicitWidth: quantity.implicitWidth + 12
        implicitHeight: quantity.implicitHeight + 20
        radius: 4
        color: Theme.Neutral_Intensity100

        AppLabel {
            id: quantity

            objectName: "quantity"
            anchors.centerIn: parent
            // The zero-width no-break space keeps the unit beside its number.
            text: root.viewModel.Quantity + " \uFEFF" + root.viewModel.Unit
            color: Theme.Neutral_Intensity700
            font.family: Fonts.Regular
            font.pixelSize: Device.SmallText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    AppIcon {
        id: icon

        objectName: "icon"
        visible: root.viewModel.HasIcon
        size: Device.Icon16
        source: root.viewModel.IconSource
        color: Theme.Shade(root.viewModel.IconColorStyle, ColorIntensity.Intensity600)
    }

    HighlightLabel {
        id: heading

        objectName: "heading"
        text: root.viewModel.Heading
        searchText: root.viewModel.SearchedTerm
        color: Theme.Neutral_Intensity600
    }

    HighlightLabel {
        id: description

        objectName: "description"
        visible: root.viewModel.HasDescription
        text: root.viewModel.Description
        searchText: root.viewModel.SearchedTerm
    }

    Repeater {
        model: root.viewModel.Details

        ViewHost { viewTemplate: CaptionValueView {} }
    }
}
