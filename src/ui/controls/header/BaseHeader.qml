import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The plain header of a built-in page: its title between the back button and the assistant's.
BaseHeaderLayout {
    id: root

    // A value of BackButtonType; unless it is set, the page's.
    property alias backButtonType: back.buttonType
    property alias isNativeNavigation: back.isNativeNavigation

    navigationButton: BackButton {
        id: back

        padding: Spacing.Gap15
        backgroundColor: root.navigationBackgroundColor
        svgFillColor: root.navigationIconColor
    }

    assistantButton: AssistantButton {
        padding: Spacing.Gap15
        // Its usual colour is that of the primary header.
        svgFillColor: root.headerStyle === HeaderColorStyle.Primary ? Theme.General_IntensityWhite
                                                                    : Theme.Primary_Intensity400
    }
}
