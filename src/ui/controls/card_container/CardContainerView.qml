import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The card around an element of a page: `CardContainerView { isSelected: element.IsSelected; ElementView {...} }`.
// In the side bar the selected card is outlined, and the others lie under a transparent cover. Tags inside it fade out
// into its own colour, through `tagsAreaOverlay`.
ShadowContentView {
    id: root

    // Whether the element is the selected one.
    property bool isSelected
    property bool isEmbeddedInSideBar: PageContext.current.IsEmbeddedInSideBar
    // Between the card's edges and the element.
    property real padding: Spacing.Gap16
    // The end of a row of tags that do not fit.
    readonly property Component tagsAreaOverlay: Rectangle {
        width: 32
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#00ffffff" }
            GradientStop { position: 0.6; color: Theme.General_IntensityWhiteX1 }
        }
    }
    default property alias content: holder.data

    objectName: "card"
    Accessible.role: Accessible.Grouping
    implicitWidth: holder.implicitWidth + 2 * padding
    implicitHeight: holder.implicitHeight + 2 * padding
    color: Theme.General_IntensityWhiteX1
    radius: 4
    elevation: 2
    defaultBorderColorStyle: ApplicationStyle.General_IntensityOutline
    // Its states decide the border.
    followsDefaultBorderColorStyle: false
    currentBorderColorStyle: defaultBorderColorStyle
    // A card's tags fade into its own colour, not into the page's.
    Component.onCompleted: Theme.UsePageTransitionGradientColor = false

    Item {
        // Clips at the card's edges, not at the padding, so that an element's footer can reach them; not the card
        // itself, whose shadow lies outside it.
        width: root.width
        height: root.height
        clip: true

        Item {
            id: holder

            readonly property Item child: children.length > 0 ? children[0] : null

            x: root.padding
            y: root.padding
            width: root.width - 2 * root.padding
            height: root.height - 2 * root.padding
            implicitWidth: child?.implicitWidth ?? 0
            implicitHeight: child?.implicitHeight ?? 0
        }
    }

    Item {
        id: overlay

        objectName: "Overlay"
        anchors.fill: parent
        visible: false
    }

    states: [
        State {
            name: "IsEmbeddedInSideBarAndSelected"
            when: root.isEmbeddedInSideBar && root.isSelected
            PropertyChanges {
                target: root
                borderWidth: 2
                currentBorderColorStyle: ApplicationStyle.Card_Selected
            }
        },
        State {
            name: "IsEmbeddedInSideBarAndNotSelected"
            when: root.isEmbeddedInSideBar && !root.isSelected
            PropertyChanges { target: overlay; visible: true }
        }
    ]
}
