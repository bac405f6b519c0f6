import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The frame of every page footer: the footer's own buttons (its children) in a raised strip along the page's bottom
// with the info bar above them, or beside them on a wide desktop; the snackbar and the floating action button above
// the strip, drawn over the page; and the edit toolbar, which slides up over the strip while an edit with the focus
// asks for it. The strip only fades, so that its buttons take a click in their place as soon as they come back. The
// footer is only as high as the strip or the toolbar: what lies above it takes no room of the page.
BaseFooterItem {
    id: root

    property IPageFooterViewModel footerViewModel
    // The ground of the footer's own content, which the whole strip takes.
    property color contentColor: Theme.General_IntensityWhiteX1
    // A footer whose coloured band runs on from the page's own ground is flat: no line or shadow cuts the two apart.
    property bool flat: false
    default property alias content: presenter.data

    readonly property bool isLargeScreen: Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
    readonly property bool isWide: isLargeScreen && width > 904
    readonly property bool showsToolbar: (footerViewModel?.ShouldShowToolbar ?? false)
                                         && !PageContext.current.IsEmbeddedInNonMaximizedSideBar
    readonly property Item shownContent: presenter.children.length > 0 ? presenter.children[0] : null
    // Left free below the footer where the page's place asks for it, as beside the phone's menu bar.
    readonly property real marginBottom: PageContext.current.FooterMarginBottom
    // Hidden by the toolbar's transition once the button has faded out, so that it takes no input.
    property bool fabHidden: false

    toolbar: toolbar
    footerContent: footerContent
    implicitHeight: marginBottom
                    + (showsToolbar ? toolbar.implicitHeight : footerContent.height > 0 ? footerContent.height + 1 : 0)

    // Above the strip: the snackbar at the left, the floating action button at the right.
    Item {
        id: overlay

        objectName: "footerOverlay"
        x: Device.SafeInsets.left
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right
        height: Math.max(snackbar.implicitHeight, fab.height)
        // Just above the strip or the toolbar that stands in for it, wherever the page puts them within the footer.
        y: (root.showsToolbar ? toolbar.y : frame.y) - height - 6

        SnackbarView {
            id: snackbar

            objectName: "footerSnackbar"

            anchors { left: parent.left; right: fab.left; bottom: parent.bottom }
            // A page in the side bar shows no snackbar until the side bar is maximized.
            viewModel: PageContext.current.IsEmbeddedInNonMaximizedSideBar
                       ? null : root.footerViewModel?.SnackbarViewModel?.Current ?? null
        }

        ViewHost {
            id: fab

            objectName: "Fab"
            anchors { right: parent.right; bottom: parent.bottom }
            width: view?.implicitWidth ?? 0
            height: view?.implicitHeight ?? 0
            visible: !root.fabHidden && !!root.footerViewModel?.FloatingActionButtonViewModel
            viewModel: root.footerViewModel?.FloatingActionButtonViewModel ?? null
            transform: Translate { id: fabShift }
        }
    }

    EditToolbar {
        id: toolbar

        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.marginBottom
        width: root.width
        visible: false
        // On its way out it takes no more input: a click meant for the buttons that come back must reach them. The
        // keyboard on its buttons goes on first, as Tab from the input would, rather than falling to nothing.
        enabled: root.showsToolbar || toolbar.holdsKeys
        isInUse: root.showsToolbar
        opacity: 1
        viewModel: root.footerViewModel?.EditToolbar ?? null
        standsInFor: frame
        transform: Translate { id: toolbarShift; y: 40 }
    }

    ShadowContentView {
        id: frame

        objectName: "footer"
        // Only its top line shows: the others lie just outside the page.
        x: -1
        y: root.height - root.marginBottom - footerContent.height - 1
        width: root.width + 2
        height: footerContent.height + 2
        color: root.contentColor
        // An empty footer draws no line along the page's bottom.
        elevation: footerContent.height > 0 && !root.flat ? 8 : 0
        borderWidth: footerContent.height > 0 && !root.flat ? 1 : 0
        defaultBorderColorStyle: ApplicationStyle.Neutral_Intensity200

        Item {
            id: footerContent

            objectName: "footerContent"
            x: 1
            y: 1
            width: root.width
            height: root.isWide ? Math.max(infoBar.height, presenter.height) : infoBar.height + presenter.height

            InfoBarView {
                id: infoBar

                y: root.isWide ? (footerContent.height - height) / 2 : 0
                width: root.isWide ? footerContent.width - presenter.width : footerContent.width
                viewModel: root.footerViewModel?.InfoBarViewModel ?? null
            }

            // Its one child is the footer's own row: full width below the info bar, or at its natural width at the
            // right end beside it.
            Item {
                id: presenter

                objectName: "footerButtons"
                x: root.isWide ? footerContent.width - width : 0
                y: root.isWide ? 0 : infoBar.height
                width: root.isWide ? (root.shownContent?.implicitWidth ?? 0) : footerContent.width
                height: root.shownContent?.implicitHeight ?? 0
            }
        }
    }

    states: State {
        name: "toolbar"
        when: root.showsToolbar
    }

    transitions: [
        Transition {
            to: "toolbar"
            SequentialAnimation {
                PropertyAction { target: toolbar; property: "visible"; value: true }
                ParallelAnimation {
                    NumberAnimation { target: toolbar; property: "opacity"; to: 1; duration: 250; easing.type: Easing.InOutSine }
                    NumberAnimation { target: toolbarShift; property: "y"; to: 0; duration: 250; easing.type: Easing.InOutSine }
                    NumberAnimation { target: frame; property: "opacity"; to: 0; duration: 250; easing.type: Easing.InOutSine }
                    NumberAnimation { target: fab; property: "opacity"; to: 0; duration: 250; easing.type: Easing.InOutSine }
                    NumberAnimation { target: fabShift; property: "y"; to: 40; duration: 250; easing.type: Easing.InOutSine }
                }
                // Hidden, so that they take no input. The snackbar stays: a message given meanwhile is seen.
                PropertyAction { target: frame; property: "visible"; value: false }
                PropertyAction { target: root; property: "fabHidden"; value: true }
            }
        },
        Transition {
            from: "toolbar"
            SequentialAnimation {
                PropertyAction { target: frame; property: "visible"; value: true }
                PropertyAction { target: root; property: "fabHidden"; value: false }
                ParallelAnimation {
                    NumberAnimation { target: toolbar; property: "opacity"; to: 0; duration: 250; easing.type: Easing.InOutSine }
                    NumberAnimation { target: toolbarShift; property: "y"; to: 40; duration: 250; easing.type: Easing.InOutSine }
                    NumberAnimation { target: fab; property: "opacity"; to: 1; duration: 250; easing.type: Easing.InOutSine }
                    NumberAnimation { target: fabShift; property: "y"; to: 0; duration: 250; easing.type: Easing.InOutSine }
                    NumberAnimation { target: frame; property: "opacity"; to: 1; duration: 250; easing.type: Easing.InOutSine }
                }
                PropertyAction { target: toolbar; property: "visible"; value: false }
            }
        }
    ]
}
