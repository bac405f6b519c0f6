import QtQuick
import QtQuick.Dialogs
import Tambrel.App

// The file dialog for opening one file. It answers once, with an empty address when it is cancelled.
FileDialog {
    id: root
    required property FilePickerReply reply
    fileMode: FileDialog.OpenFile
    onAccepted: root.reply.answer(root.selectedFile)
    onRejected: root.reply.answer("")
}
