import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// The five snackbar samples: the small one above, the four full-size ones below. The labels take the theme's black, as
// a fixed black would vanish on the dark theme's page.
SafeInsetColumn {
    id: root

    required property NativeDemoViewModel samples

    AppLabel {
        objectName: "snackSmall"
        topPadding: Spacing.Gap20
        bottomPadding: Spacing.Gap10
        text: "Small Size Version"
        color: Theme.General_IntensityBlackX1
    }

    SnackbarView { objectName: "snackbar5"; width: root.innerWidth; viewModel: root.samples.Snackbar5 }

    AppLabel {
        objectName: "snackFull"
        bottomPadding: Spacing.Gap10
        text: "Full Size Version"
        color: Theme.General_IntensityBlackX1
    }

    SnackbarView { objectName: "snackbar1"; width: root.innerWidth; viewModel: root.samples.Snackbar1 }
    SnackbarView { objectName: "snackbar2"; width: root.innerWidth; viewModel: root.samples.Snackbar2 }
    SnackbarView { objectName: "snackbar3"; width: root.innerWidth; viewModel: root.samples.Snackbar3 }
    SnackbarView { objectName: "snackbar4"; width: root.innerWidth; viewModel: root.samples.Snackbar4 }
}
