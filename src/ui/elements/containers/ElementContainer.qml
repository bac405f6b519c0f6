import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// An element of a list in the frame that it gets: the list's usual one, or the one that the element asks for, which a
// list with lines keeps for elements that want a frame. A tap on the frame, or Enter or Space while the keyboard is on
// it, follows the element's link or runs its action, and the frame gives way while it does. The frame of such an element
// is the button that a screen reader announces, by its element's name.
Item {
    id: root

    required property ElementViewModelBase viewModel
    // The frame of the list's elements that ask for nothing else.
    property int usualKind: ElementContainerKind.Card
    // The page whose list this is, which the element's link leads from; null outside a page.
    property QtObject ownerPage: null

    readonly property bool keepsUsualKind: !viewModel.HasContainerWish
                                           || (viewModel.WrapInContainer && usualKind === ElementContainerKind.WithLine)
    readonly property int kind: keepsUsualKind ? usualKind
                              : viewModel.WrapInContainer ? ElementContainerKind.Card : ElementContainerKind.Plain
    readonly property real padding: !keepsUsualKind && viewModel.NoPadding ? 0 : Spacing.Gap16
    // The element's own view, which names the button.
    property Item shownView
    // Made at the first tap that does something: a list makes a container for every card, and most are never tapped.
    property PressAnimation press: null

    objectName: "container_" + viewModel.Id
    implicitHeight: frame.implicitHeight
    height: implicitHeight
    activeFocusOnTab: viewModel.IsTappable
    Accessible.role: Accessible.Button
    Accessible.name: shownView?.Accessible.name ?? ""
    Accessible.ignored: !viewModel.IsTappable
    Accessible.onPressAction: root.tap()
    Keys.onReturnPressed: root.tap()
    Keys.onEnterPressed: root.tap()
    Keys.onSpacePressed: root.tap()

    function tap() {
        if (!root.viewModel.tap(root, root.ownerPage))
            return;
        if (!root.press)
            root.press = pressAnimation.createObject(root, { item: root });
        root.press.play();
    }

    Component {
        id: pressAnimation

        PressAnimation { objectName: "press" }
    }

    FocusRing {
        anchors.margins: -Spacing.Gap3
        radius: 9
        item: root
        z: 1
    }

    Loader {
        id: frame

        width: root.width
        height: root.height
        sourceComponent: root.kind === ElementContainerKind.Card ? card
                       : root.kind === ElementContainerKind.WithLine ? withLine : plain
    }

    // Qt 6.4's Loader refuses the bound components that would let the linter see `root`.
    // qmllint disable unqualified
    Component {
        id: card

        CardContainerView {
            padding: root.padding
            isSelected: root.viewModel.IsSelected
            defaultBorderColorStyle: root.viewModel.HasBorderColorStyle ? root.viewModel.BorderColorStyle
                                                                         : ApplicationStyle.General_IntensityOutline
            borderWidth: root.viewModel.HasBorderColorStyle ? 1 : 0

            ViewHost { width: parent.width; viewModel: root.viewModel; onViewChanged: root.shownView = view }
            TapHandler { enabled: root.viewModel.IsTappable; onTapped: root.tap() }
        }
    }

    Component {
        id: withLine

        ElementWithLineContainerView {
            padding: root.padding

            ViewHost { width: parent.width; viewModel: root.viewModel; onViewChanged: root.shownView = view }
            TapHandler { enabled: root.viewModel.IsTappable; onTapped: root.tap() }
        }
    }

    Component {
        id: plain

        ElementContainerView {
            padding: root.padding

            ViewHost { width: parent.width; viewModel: root.viewModel; onViewChanged: root.shownView = view }
            TapHandler { enabled: root.viewModel.IsTappable; onTapped: root.tap() }
        }
    }
    // qmllint enable unqualified
}
