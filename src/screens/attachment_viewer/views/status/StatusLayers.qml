import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// What every status of the viewer lies on: the attachment's thumbnail under a dark veil, and a centred column.
Item {
    id: root

    property string thumbnailPath
    // Keeps the column clear of the screen's rounded corners and bars.
    property bool keepsToSafeArea: true
    default property alias column: column.data

    AppImage {
        objectName: "thumbnail"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        isDrawnInBackground: true
        source: root.thumbnailPath
        visible: root.thumbnailPath !== ""
    }

    Rectangle {
        objectName: "overlayBlack"
        anchors.fill: parent
        // Black in either theme, as the page is.
        color: Theme.General_IntensityBlack
        opacity: 0.65
    }

    Column {
        id: column

        anchors {
            left: root.left; leftMargin: root.keepsToSafeArea ? Device.SafeInsets.left : 0
            right: root.right; rightMargin: root.keepsToSafeArea ? Device.SafeInsets.right : 0
            verticalCenter: root.verticalCenter
            verticalCenterOffset: root.keepsToSafeArea ? -Device.SafeInsets.bottom / 2 : 0
        }
        spacing: Spacing.Gap8
    }
}
