import QtQuick
import Tambrel.Theme

// The drop shadow of its parent, drawn behind it: `Rectangle { radius: 8; Shadow { elevation: 2; radius: 8 } }`.
// It is one image at its whole size: the software renderer spends its time on the number of images it draws, and a
// nine-part image is nine. The engine's image cache holds one per size in use, and lets go of those no longer shown.
// Under an opaque background drawn at full strength, the image leaves out what the background covers (inset by its
// corners, its border and a pixel for rounding), which the renderer would otherwise blend pixel by pixel only to paint
// over. While the background or anything it lies in is translucent, as in a fade, the image stays whole. A card longer
// than a few windows, such as one with a long text, has the nine-part image stretched instead: an image at its size
// would take tens of megabytes, made again at each change of its height.
Image {
    id: root

    property real elevation
    property real radius

    readonly property real depth: elevation > 0 ? elevation : 0
    // In quarters of a pixel, so that an animated elevation paints few images.
    readonly property real blurRadius: Math.round(Math.sqrt(depth * 8) * 2) / 4
    readonly property real offset: Math.sqrt(Math.max(depth / 1.9, 1))
    readonly property int spread: Math.ceil(blurRadius * 1.5)
    readonly property real wholeWidth: (parent ? parent.width : 0) + 2 * spread
    readonly property real wholeHeight: (parent ? parent.height : 0) + 2 * spread
    readonly property int cornerRadius: Math.max(0, Math.min(radius, (Math.min(wholeWidth, wholeHeight) - 1) / 2 - spread))
    readonly property bool isCovered: ((parent as Rectangle)?.color.a ?? 0) === 1 && strength.isWhole
    // A translucent border lies partly outside the background's fill.
    readonly property int coverInset: Math.ceil(Math.max(0, Math.min(radius, (parent ? Math.min(parent.width, parent.height) : 0) / 2)))
                                      + Math.ceil((parent as Rectangle)?.border.width ?? 0) + 1
    readonly property int coveredWidth: Math.floor(parent ? parent.width : 0) - 2 * coverInset
    readonly property int coveredHeight: Math.floor(parent ? parent.height : 0) - 2 * coverInset
    readonly property string covered: isCovered && coveredWidth > 0 && coveredHeight > 0
                                      ? `/${spread + coverInset},${spread - Math.round(offset) + coverInset},${coveredWidth},${coveredHeight}`
                                      : ""
    readonly property bool isLong: Math.max(wholeWidth, wholeHeight) > 2048

    x: -spread
    y: Math.round(offset) - spread
    z: -1
    // In whole pixels, as the renderer would place a nine-part image's pieces: stretched, the image would blur.
    width: Math.round(wholeWidth)
    height: Math.round(wholeHeight)
    visible: depth > 0
    // A background casts as much shadow as it is opaque.
    opacity: (Math.log(depth + 1) * 0.0625 + 0.25) * ((parent as Rectangle)?.color.a ?? 1)
    source: depth > 0 && !isLong ? `image://shadow/${cornerRadius}/${blurRadius}/${spread}/${width}x${height}${covered}` : ""

    WholeOpacity { id: strength; item: root.parent }

    BorderImage {
        // The corners keep their pixels, and the middle one between them fills the rest.
        readonly property int corner: root.spread + Math.max(root.cornerRadius, root.spread)

        anchors.fill: parent
        visible: root.isLong
        source: root.depth > 0 && root.isLong ? `image://shadow/${root.cornerRadius}/${root.blurRadius}/${root.spread}` : ""
        border { left: corner; top: corner; right: corner; bottom: corner }
    }
}
