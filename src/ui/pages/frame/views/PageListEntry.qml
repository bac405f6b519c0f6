import QtQuick
import Tambrel.Elements
import Tambrel.Grid
import Tambrel.Pages
import Tambrel.Theme

// One entry of a tab's list: an element in its frame, or a section's row as it stands.
Item {
    id: root

    // An element's or a section row's view-model, which have no common type.
    required property var viewModel
    property int usualKind: ElementContainerKind.Card
    // The page's view-model, which an element's link leads from.
    property QtObject ownerPage: null
    readonly property bool isElement: viewModel instanceof ElementViewModelBase

    implicitHeight: content.implicitHeight
    ResponsiveGridLayout.layoutData: viewModel.LayoutData

    Loader {
        id: content

        width: root.width
        // A long list draws only what lies near the screen: the content of an entry far from it leaves the scene,
        // which keeps it as it is, with its height, until it comes near again.
        parent: root.ResponsiveGridLayout.isNearViewport ? root : null
        sourceComponent: root.isElement ? card : row
    }

    // Qt 6.4's Loader refuses the bound components that would let the linter see `root`.
    // qmllint disable unqualified
    Component {
        id: card

        ElementContainer {
            viewModel: root.viewModel
            usualKind: root.usualKind
            ownerPage: root.ownerPage
        }
    }

    Component {
        id: row

        ViewHost {
            viewModel: root.viewModel
        }
    }
    // qmllint enable unqualified
}
