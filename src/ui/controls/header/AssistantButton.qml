import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The assistant's emblem, which opens the assistant.
ImageButtonEx {
    id: root

    // Part of the page's frame, which the focus that comes to a page passes over.
    readonly property bool isPageFrame: true

    objectName: "assistant"
    description: Texts.general("Accessible_Assistant")
    primaryImageSource: Icon.OrbekEmblem
    isBackgroundCircular: true
    size: Device.Icon24
    svgPadding: Spacing.Gap4
    svgFillColor: Theme.Primary_Intensity400
    svgDisabledFillColor: svgFillColor
    backgroundColor: "transparent"
    svgHoverColor: "transparent"
    svgTappedColor: "transparent"
    svgDisabledBackgroundColor: "transparent"
    tapCommand: assistant.command
    Tracking.track: true
    Component.onCompleted: assistant.announce(root)

    AssistantCommand { id: assistant }
}
