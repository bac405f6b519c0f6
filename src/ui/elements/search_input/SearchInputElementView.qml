import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// The box that opens the search page, with its hint and magnifier, and the scanner button beside it where the script
// configures a scanner.
Item {
    id: root

    required property SearchInputElementViewModel viewModel

    objectName: viewModel.Id
    implicitHeight: Math.max(search.implicitHeight, scanner.visible ? scanner.implicitHeight : 0)

    ImageButtonEx {
        id: search

        objectName: "search"
        width: root.width - (scanner.visible ? scanner.width + divider.width : 0)
        height: root.height
        caption: root.viewModel.BoxHint
        layout: LayoutMode.CaptionRight
        horizontalAlignment: Qt.AlignLeft
        primaryImageSource: Icon.Magnifier
        size: Device.Icon24
        svgRightPadding: Spacing.Gap15
        leftPadding: Spacing.Gap18
        topPadding: Spacing.Gap8
        rightPadding: Spacing.Gap8
        bottomPadding: Spacing.Gap8
        captionFontFamily: Fonts.Regular
        captionFontSize: Device.Body1
        backgroundColor: Theme.General_IntensityWhiteX1
        svgFillColor: Theme.Neutral_Intensity600
        svgHoverColor: Theme.Neutral_Intensity100
        svgTappedColor: Theme.Neutral_Intensity100
        tapCommand: root.viewModel.GotoSearch
        Tracking.track: true
    }

    Rectangle {
        id: divider

        x: search.width
        width: 1
        height: root.height
        visible: root.viewModel.UseBarcodeScanner
        color: Theme.Neutral_Intensity600
    }

    ImageButtonEx {
        id: scanner

        objectName: "barcodeScanner"
        Accessible.name: Texts.general("Accessible_ScanBarcode")
        x: root.width - width
        height: root.height
        visible: root.viewModel.UseBarcodeScanner
        primaryImageSource: Icon.ScannerBarcode
        size: Device.Icon20
        layout: LayoutMode.CaptionNotShown
        padding: Spacing.Gap10
        backgroundColor: Theme.General_IntensityWhiteX1
        svgFillColor: Theme.Neutral_Intensity600
        svgHoverColor: Theme.Neutral_Intensity100
        svgTappedColor: Theme.Neutral_Intensity100
        tapCommand: root.viewModel.GotoScanner
        Tracking.track: true
    }
}
