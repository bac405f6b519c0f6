import QtQuick
import Tambrel.App
import Tambrel.Theme

// The window's content for the whole run: the shell's root frame, which start-up gives as the view-model.
ViewHost {
    objectName: "shell"
}
