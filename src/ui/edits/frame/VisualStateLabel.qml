import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A small label under an edit, in the danger colour while the edit is invalid and in the attention colour while it is
// invalid with its initial value. A hovered edit keeps the colour of its state before.
AppLabel {
    id: root

    // Without one the label stays neutral.
    property EditViewModelBase editViewModel

    readonly property int visualState: editViewModel ? editViewModel.CurrentVisualState : -1
    property int shownState: -1

    function follow() {
        if (visualState !== VisualState.ValidHovered)
            shownState = visualState;
    }

    onVisualStateChanged: follow()
    Component.onCompleted: follow()

    color: shownState === VisualState.Invalid ? Theme.Danger_Intensity400
         : shownState === VisualState.InvalidDb ? Theme.Attention_Intensity400 : Theme.Neutral_Intensity600
    font.pixelSize: Device.Label
}
