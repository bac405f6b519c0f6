import QtQuick
import Tambrel.Theme

// An image by name, drawn sharply at the size that it is given. Without a size it takes the image's own,
// except that a web image must be given one.
Item {
    id: root

    // A resource name (see Icon), a file path or a web address.
    property string source
    // Tints the image. Unset, or Theme.Default, leaves its own colours.
    property color color
    property bool isCircular
    // Draws an embedded image on the loader's thread, as web images and files always are, rather than at once: for a
    // large picture that a view can go without for its first frames, such as a full-window background.
    property bool isDrawnInBackground
    // Image.PreserveAspectFit, Image.PreserveAspectCrop or Image.Stretch.
    property alias fillMode: image.fillMode
    property alias horizontalAlignment: image.horizontalAlignment
    property alias verticalAlignment: image.verticalAlignment
    readonly property alias status: image.status

    // Large images are drawn in steps, so that resizing the window does not draw them anew for every pixel.
    function drawnLength(length: real): int {
        return length <= 256 ? Math.ceil(length) : Math.ceil(length / 256) * 256
    }

    implicitWidth: Images.NaturalSize(source).width
    implicitHeight: Images.NaturalSize(source).height
    Accessible.role: Accessible.Graphic
    Accessible.name: objectName

    Image {
        id: image

        readonly property bool hasSize: root.width > 0 && root.height > 0

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        asynchronous: root.isDrawnInBackground || !Images.IsEmbedded(root.source)
        sourceSize: Qt.size(root.drawnLength(root.width), root.drawnLength(root.height))
        source: hasSize ? Images.Address(root.source, root.color, fillMode !== Image.PreserveAspectFit, root.isCircular)
                        : ""
    }
}
