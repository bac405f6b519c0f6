import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// Every colour of the theme, each name written in its colour; the first, "Transparent", cannot be seen.
AppScrollView {
    id: root

    required property NativeDemoViewModel samples

    SafeInsetColumn {
        id: column

        width: root.width

        Repeater {
            model: root.samples.ColorsAndTexts

            ViewHost {
                viewTemplate: AppLabel {
                    required property ColorAndText viewModel

                    objectName: viewModel.Name
                    text: viewModel.Text
                    color: Theme.Color(viewModel.Color)
                }
            }
        }
    }
}
