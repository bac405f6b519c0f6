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
    // Read once: it parses a vector image.
    readonly property size naturalSize: Images.NaturalSize(source)

    // Large images are drawn in steps, so that resizing the window does not draw them anew for every pixel.
    function drawnLength(length: real): int {
        return length <= 256 ? Math.ceil(length) : Math.ceil(length / 256) * 256
    }

    // A cropped image is drawn to cover the item in its own proportions, stepped along its longer side: stepping each
    // side of the item instead would draw a full-window background at half as many pixels again as it shows.
    function drawnSize(width: real, height: real): size {
        const natural = root.naturalSize
        if (image.fillMode !== Image.PreserveAspectCrop || natural.width <= 0 || natural.height <= 0)
            return Qt.size(root.drawnLength(width), root.drawnLength(height))
        // Multiplied before divided, so that a whole scale gives whole sides.
        const longer = Math.max(natural.width, natural.height)
        const drawn = root.drawnLength(Math.max(width * longer / natural.width, height * longer / natural.height))
        return Qt.size(Math.ceil(natural.width * drawn / longer), Math.ceil(natural.height * drawn / longer))
    }

    implicitWidth: naturalSize.width
    implicitHeight: naturalSize.height
    Accessible.role: Accessible.Graphic

    Image {
        id: image

        readonly property bool hasSize: root.width > 0 && root.height > 0

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        asynchronous: root.isDrawnInBackground || !Images.IsEmbedded(root.source)
        sourceSize: root.drawnSize(root.width, root.height)
        source: hasSize ? Images.Address(root.source, root.color, fillMode !== Image.PreserveAspectFit, root.isCircular)
                        : ""
    }
}
