import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The strip at the bottom of a page that sums up the current tab. Each new info bar gets a new presentation, which
// fades in over 250 ms; the one it replaces leaves at once, as does the last one when the tab has no info bar.
Item {
    id: root

    // The footer's info bar view-model, or null.
    property var viewModel
    property Item content: null

    function replaceContent() {
        const old = root.content;
        root.content = null;
        if (old) {
            // Whatever the old presentation still showed leaves with it.
            old.visible = false;
            old.destroy();
        }
        const bar = root.viewModel as IInfoBarViewModel;
        if (bar?.Type === "List") {
            root.content = presentation.createObject(root, {viewModel: bar, width: Qt.binding(() => root.width)});
            fadeIn.target = root.content;
            fadeIn.restart();
        }
    }

    objectName: "infoBar"
    implicitHeight: content ? content.implicitHeight : 0
    onViewModelChanged: replaceContent()
    Component.onCompleted: replaceContent()

    Component {
        id: presentation

        InfoBarViewDesktop {}
    }

    NumberAnimation {
        id: fadeIn

        property: "opacity"
        to: 1
        duration: 250
        easing.type: Easing.InCubic
    }
}
