pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// Five variations of the simple button, whose colours are given directly.
SafeInsetColumn {
    id: root

    required property NativeDemoViewModel samples

    SimpleButton {
        font.family: Fonts.Bold
        command: root.samples.EmptyTestButton
        objectName: "simple_button_1"
        isEnabled: false
        text: "Variation 1: Disabled"
        normalBackgroundColor: Theme.Positive_Intensity300
        normalTextColor: Theme.General_IntensityWhite
        disabledBackgroundColor: Theme.Neutral_Intensity400
        disabledTextColor: Theme.General_IntensityWhite
    }

    SimpleButton {
        font.family: Fonts.Bold
        command: root.samples.EmptyTestButton
        objectName: "simple_button_2"
        font.pixelSize: Device.ButtonTextLarge
        text: "Variation 2"
    }

    SimpleButton {
        font.family: Fonts.Bold
        command: root.samples.EmptyTestButton
        objectName: "simple_button_3"
        text: "Variation 3"
        normalBackgroundColor: "transparent"
        normalTextColor: Theme.Primary_Intensity400
        mouseoverBackgroundColor: Theme.Neutral_Intensity200
        mouseoverTextColor: Theme.Primary_Intensity400
        pressedBackgroundColor: Theme.Neutral_Intensity200
        pressedTextColor: Theme.Primary_Intensity400
    }

    SimpleButton {
        font.family: Fonts.Bold
        command: root.samples.EmptyTestButton
        objectName: "simple_button_4"
        text: "Variation 4"
        cornerRadius: 10
        normalBackgroundColor: Theme.Positive_Intensity300
        normalTextColor: Theme.General_IntensityWhite
        mouseoverBackgroundColor: Theme.Positive_Intensity500
        mouseoverTextColor: Theme.General_IntensityWhite
        pressedBackgroundColor: Theme.Positive_Intensity800
        pressedTextColor: Theme.General_IntensityWhite
    }

    SimpleButton {
        font.family: Fonts.Bold
        command: root.samples.EmptyTestButton
        objectName: "simple_button_5"
        text: "Variation 5"
        normalBackgroundColor: "transparent"
        normalTextColor: Theme.Danger_Intensity400
        mouseoverBackgroundColor: Theme.Neutral_Intensity100
        mouseoverTextColor: Theme.Danger_Intensity400
        pressedBackgroundColor: Theme.Neutral_Intensity200
        pressedTextColor: Theme.Danger_Intensity400
    }
}
