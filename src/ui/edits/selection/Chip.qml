import QtQuick
import Tambrel.Controls
import Tambrel.Edits
import Tambrel.Theme

// One option as a pill-shaped toggle; a radio button shows a filled or empty circle before its caption. The tap runs
// the option's command, and the colours follow its selected and read-only flags.
ImageButtonEx {
    id: root

    // Null once its option is gone, while the view is taken down.
    required property SingleSelectionEditOption option
    property bool isRadioButton

    readonly property bool isSelected: option?.IsSelected ?? false
    readonly property bool isReadOnly: option?.IsReadOnly ?? true

    objectName: option?.Id ?? ""
    caption: option?.Caption ?? ""
    tapCommand: option?.Clicked ?? null
    // A read-only option still shows its colours; it only takes no taps.
    canExecute: !isReadOnly
    svgDisabledFillColor: svgFillColor
    layout: LayoutMode.CaptionRight
    captionFontFamily: Fonts.Medium
    captionFontSize: Device.Caption
    leftPadding: Spacing.Gap9
    topPadding: Spacing.Gap7
    rightPadding: Spacing.Gap12
    bottomPadding: Spacing.Gap7
    svgRightPadding: isRadioButton ? Spacing.Gap3 : 0
    size: isRadioButton ? Device.Icon16 : Qt.size(0, 0)
    primaryImageSource: isRadioButton ? Icon.CircleBigFilled : ""
    secondaryImageSource: isRadioButton ? Icon.CircleBig : ""
    isPrimaryState: isSelected
    cornerRadius: height / 2
    focusPolicy: Qt.TabFocus
    accessibleRole: isRadioButton ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.name: caption || objectName
    // Qt's button writes its own unchecked state over `Accessible.checked`; assistive tools hear this one.
    readonly property bool accessibleChecked: isSelected
    Keys.onSpacePressed: root.clicked()

    state: isSelected ? (isReadOnly ? "SelectedReadOnly" : "Selected") : (isReadOnly ? "NotSelectedReadOnly"
                                                                                     : "NotSelected")
    states: [
        State {
            name: "Selected"
            PropertyChanges {
                root.backgroundColor: Theme.Primary_Intensity400
                root.svgHoverColor: Theme.Primary_Intensity300
                root.svgTappedColor: Theme.Primary_Intensity200
                root.svgFillColor: Theme.General_IntensityWhite
            }
        },
        State {
            name: "NotSelected"
            PropertyChanges {
                root.backgroundColor: Theme.Neutral_IntensityX100
                root.svgHoverColor: Theme.Neutral_Intensity200
                root.svgTappedColor: Theme.Neutral_Intensity300
                root.svgFillColor: Theme.Neutral_IntensityX700
            }
        },
        // Read-only: the pointer and the tap change no colour.
        State {
            name: "NotSelectedReadOnly"
            PropertyChanges {
                root.backgroundColor: Theme.Neutral_IntensityX100
                root.svgHoverColor: Theme.Neutral_IntensityX100
                root.svgTappedColor: Theme.Neutral_IntensityX100
                root.svgFillColor: Theme.Neutral_Intensity500
            }
        },
        State {
            name: "SelectedReadOnly"
            PropertyChanges {
                root.backgroundColor: Theme.Primary_Intensity300
                root.svgHoverColor: Theme.Primary_Intensity300
                root.svgTappedColor: Theme.Primary_Intensity300
                root.svgFillColor: Theme.General_IntensityWhite
            }
        }
    ]
}
