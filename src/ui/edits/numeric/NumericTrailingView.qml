import QtQuick
import Tambrel.Controls
import Tambrel.Edits
import Tambrel.Theme

// The minus and plus buttons at the end of a numeric or duration edit's frame, each after a thin line. A button looks
// disabled while its command cannot run: at a bound, or while the edit is read-only.
Row {
    id: root

    property AbstractNumericEditViewModel viewModel

    objectName: "numericContainer"
    spacing: 0

    component Separator: Rectangle {
        width: 1
        color: Theme.Neutral_Intensity300
    }

    component StepButton: ImageButtonEx {
        size: Device.Icon24
        svgPadding: Spacing.Gap15
        backgroundColor: "transparent"
        svgFillColor: Theme.Primary_Intensity400
        svgDisabledFillColor: Theme.Neutral_Intensity600
        svgDisabledBackgroundColor: "transparent"
    }

    Separator {
        height: minus.height
    }

    StepButton {
        id: minus

        objectName: "minus"
        Accessible.name: Texts.general("Accessible_Decrease")
        tapCommand: root.viewModel?.MinusCommand ?? null
        primaryImageSource: Icon.Indent
    }

    Separator {
        height: minus.height
    }

    StepButton {
        objectName: "plus"
        Accessible.name: Texts.general("Accessible_Increase")
        tapCommand: root.viewModel?.PlusCommand ?? null
        primaryImageSource: Icon.Plus
    }
}
