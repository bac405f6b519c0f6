import QtQuick
import Tambrel.Theme

// The middle of an image, cut to a circle. Give it a square size.
AppImage {
    fillMode: Image.PreserveAspectCrop
    isCircular: true
}
