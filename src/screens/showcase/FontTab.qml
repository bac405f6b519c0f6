pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// Every text size of the device in each of the four weights, each line written in the size it names.
AppScrollView {
    id: root

    required property NativeDemoViewModel samples

    SafeInsetColumn {
        id: column

        width: root.width
        topPadding: Spacing.Gap20

        Repeater {
            model: [
                { "title": "Font Family: Light", "id": "ffLight", "family": Fonts.Light },
                { "title": "Font Family: Regular", "id": "ffRegular", "family": Fonts.Regular },
                { "title": "Font Family: Medium", "id": "ffMedium", "family": Fonts.Medium },
                { "title": "Font Family: Bold", "id": "ffBold", "family": Fonts.Bold }
            ]

            Column {
                id: group

                required property var modelData

                width: column.innerWidth
                bottomPadding: Spacing.Gap20

                AppLabel {
                    objectName: group.modelData.id
                    topPadding: Spacing.Gap20
                    text: group.modelData.title
                    color: Theme.Positive_Intensity700
                    font.pixelSize: 20
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.Neutral_Intensity300
                }

                Repeater {
                    model: root.samples.SizesAndTexts

                    ViewHost {
                        viewTemplate: AppLabel {
                            required property SizeAndText viewModel

                            objectName: viewModel.Text
                            text: viewModel.Text
                            color: Theme.General_IntensityBlackX1
                            font.family: group.modelData.family
                            // A font has at least one pixel; the title bar's height is 0 on a phone.
                            font.pixelSize: Math.max(1, viewModel.Size)
                        }
                    }
                }
            }
        }
    }
}
