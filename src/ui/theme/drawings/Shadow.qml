import QtQuick
import Tambrel.Theme

// The drop shadow of its parent, drawn behind it: `Rectangle { radius: 8; Shadow { elevation: 2; radius: 8 } }`.
BorderImage {
    id: root

    property real elevation
    property real radius

    readonly property real depth: elevation > 0 ? elevation : 0
    // In quarters of a pixel, so that an animated elevation paints few images.
    readonly property real blurRadius: Math.round(Math.sqrt(depth * 8) * 2) / 4
    readonly property real offset: Math.sqrt(Math.max(depth / 1.9, 1))
    readonly property int spread: Math.ceil(blurRadius * 1.5)
    readonly property int cornerRadius: Math.max(0, Math.min(radius, (Math.min(width, height) - 1) / 2 - spread))
    readonly property int corner: spread + Math.max(cornerRadius, spread)

    x: -spread
    y: Math.round(offset) - spread
    z: -1
    width: (parent ? parent.width : 0) + 2 * spread
    height: (parent ? parent.height : 0) + 2 * spread
    visible: depth > 0
    // A background casts as much shadow as it is opaque.
    opacity: (Math.log(depth + 1) * 0.0625 + 0.25) * ((parent as Rectangle)?.color.a ?? 1)
    source: depth > 0 ? `image://shadow/${cornerRadius}/${blurRadius}/${spread}` : ""
    border { left: root.corner; top: root.corner; right: root.corner; bottom: root.corner }
}
