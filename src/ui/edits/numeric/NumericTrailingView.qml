import QtQuick
import Tambrel.Controls
import Tambrel.Edits
import Tambrel.Theme

// The minus and plus buttons at the end of a numeric or duration edit's frame, each after a thin line. A button looks
// disabled while its command cannot run: at a bound, or while the edit is read-only.
Row {
    id: root

    property AbstractNumericEditViewModel viewModel
    readonly property string shownText: viewModel?.Text ?? ""

    objectName: "numericContainer"
    spacing: 0
    // A step moves no focus, so a screen reader hears the value that it reached from the button that the keys are on.
    onShownTextChanged: {
        for (const button of [minus, plus])
            button.accessibleAnnouncement = button.activeFocus ? shownText : "";
    }

    Rectangle {
        width: 1
        height: minus.height
        color: Theme.Neutral_Intensity300
    }

    NumericStepButton {
        id: minus

        objectName: "minus"
        Accessible.name: Texts.general("Accessible_Decrease")
        tapCommand: root.viewModel?.MinusCommand ?? null
        primaryImageSource: Icon.Indent
    }

    Rectangle {
        width: 1
        height: minus.height
        color: Theme.Neutral_Intensity300
    }

    NumericStepButton {
        id: plus

        objectName: "plus"
        Accessible.name: Texts.general("Accessible_Increase")
        tapCommand: root.viewModel?.PlusCommand ?? null
        primaryImageSource: Icon.Plus
    }

}
