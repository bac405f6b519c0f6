import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// A detailed header's first title: the record and its state as the script gives them. The focus comes to it when an
// action went with the page's update, and it shows its ring then as every control does; Tab never stops at it.
AppLabel {
    id: root

    readonly property bool isPageState: true

    FocusRing {
        anchors.margins: -Spacing.Gap3
        anchors.topMargin: root.topPadding - Spacing.Gap3
        item: root
    }
}
