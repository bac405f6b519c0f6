import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// One or two round buttons stacked at the bottom of a page, the secondary above the primary. They shrink and fade out
// when their content goes, and grow and fade in with the next; each animation reports its end to the view-model.
Column {
    id: root

    required property FloatingActionButtonViewModel viewModel
    readonly property int shownState: viewModel.State

    function show() {
        hiding.stop();
        showing.restart();
    }

    // A hide that begins while the buttons still grow stops their show, whose end would report them Visible while they
    // fade out: a model of the old content offered then would be taken over in place and lost when the hide ends.
    function hide() {
        showing.stop();
        hiding.restart();
    }

    objectName: "fab_area"
    spacing: Spacing.Gap8
    rightPadding: Spacing.Gap8
    bottomPadding: Spacing.Gap8
    visible: shownState !== VisibilityState.Collapsing
    onShownStateChanged: {
        if (shownState === VisibilityState.Showing)
            show();
        else if (shownState === VisibilityState.Hiding)
            hide();
    }
    // A view made for a view-model that is past its animation (a page shown again) starts where the animation ended.
    Component.onCompleted: {
        if (shownState === VisibilityState.Showing) {
            show();
        } else if (shownState === VisibilityState.Hiding) {
            hide();
        } else if (shownState === VisibilityState.Visible) {
            for (const card of [primary, secondary]) {
                card.scale = 1;
                card.opacity = 1;
            }
        }
    }

    FloatingActionButtonCard {
        id: secondary

        objectName: "Secondary"
        buttonName: "secondary"
        adapter: root.viewModel.Secondary
        backgroundColor: Theme.General_IntensityWhite
        fillColor: Theme.Primary_Intensity400
    }

    FloatingActionButtonCard {
        id: primary

        objectName: "Primary"
        buttonName: "primary"
        adapter: root.viewModel.Primary
        backgroundColor: Theme.BrandFAB_Background
        fillColor: Theme.BrandFAB_Foreground
    }

    ParallelAnimation {
        id: showing

        NumberAnimation { targets: [primary, secondary]; property: "scale"; to: 1; duration: 400; easing.type: Easing.InOutCubic }
        NumberAnimation { target: primary; property: "opacity"; to: 1; duration: 400; easing.type: Easing.InOutCubic }
        // The end of the secondary's fade ends the show.
        SequentialAnimation {
            NumberAnimation { target: secondary; property: "opacity"; to: 1; duration: 400; easing.type: Easing.InOutCubic }
            ScriptAction { script: root.viewModel.State = VisibilityState.Visible }
        }
    }

    ParallelAnimation {
        id: hiding

        NumberAnimation { targets: [primary, secondary]; property: "scale"; to: 0.8; duration: 400; easing.type: Easing.InOutCubic }
        NumberAnimation { target: secondary; property: "opacity"; to: 0; duration: 400; easing.type: Easing.InOutCubic }
        // The end of the primary's fade ends the hide.
        SequentialAnimation {
            NumberAnimation { target: primary; property: "opacity"; to: 0; duration: 400; easing.type: Easing.InOutCubic }
            ScriptAction { script: root.viewModel.State = VisibilityState.Hidden }
        }
    }
}
