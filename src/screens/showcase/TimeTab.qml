import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// The single time edit, on its own.
SafeInsetColumn {
    id: root

    required property NativeDemoViewModel samples

    ViewHost {
        width: root.innerWidth
        viewModel: root.samples.DateTimeEditViewModel1
    }
}
