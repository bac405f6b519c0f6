import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// One raised round button of the floating action button; hidden while it has nothing to show. Faded out all the way it
// is hidden too, so that a button nobody sees takes no tap.
Item {
    id: root

    property FloatingActionButtonAdapter adapter
    property string buttonName
    property color backgroundColor
    property color fillColor

    implicitWidth: Device.Icon48.width
    implicitHeight: Device.Icon48.height
    visible: adapter !== null && opacity > 0
    opacity: 0
    scale: 0.8

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.backgroundColor

        Shadow {
            elevation: 16
            radius: parent.radius
        }
    }

    ImageButtonEx {
        objectName: root.buttonName
        anchors.fill: parent
        isBackgroundCircular: true
        backgroundColor: root.backgroundColor
        svgFillColor: root.fillColor
        svgHoverColor: Theme.Primary_Intensity100
        size: Device.Icon24
        svgPadding: Spacing.Gap12
        layout: LayoutMode.CaptionNotShown
        primaryImageSource: root.adapter?.Icon ?? ""
        description: root.adapter?.Caption ?? ""
        tapCommand: root.adapter?.TapCommand ?? null
    }
}
