import QtQuick
import Tambrel.Theme

// A label that wraps and shows all of its text.
AppLabel {
    elide: Text.ElideNone
    maximumLineCount: 0x7fffffff
}
