import QtQuick
import Tambrel.Screens

// An item that the page has no template for, such as a credited library on the information page: nothing shows.
Item {
    required property ApplicationInfoLibraryItemAdapter viewModel

    visible: false
}
