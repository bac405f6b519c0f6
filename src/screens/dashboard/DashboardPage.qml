import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// The dashboard: the assistant, today's date, a greeting, and the cards of the synchronization. Narrow windows stack
// the sync card over the two transfer cards; wider ones put all three in one row.
Rectangle {
    id: root

    required property DashboardViewModel viewModel

    objectName: "DashboardPage"
    color: Theme.Neutral_Intensity100

    AppScrollView {
        anchors.fill: parent
        leftPadding: Device.SafeInsets.left + Spacing.Gap16
        rightPadding: Device.SafeInsets.right + Spacing.Gap16
        topPadding: Device.SafeInsets.top

        Column {
            // Room below the cards for their shadows.
            bottomPadding: Spacing.Gap16

            AssistantButton {
                anchors.right: parent.right
                leftPadding: Spacing.Gap5
                topPadding: Spacing.Gap14
                rightPadding: Spacing.Gap12
                bottomPadding: Spacing.Gap12
            }

            AppLabel {
                objectName: "headerText"
                width: parent.width
                text: root.viewModel.Header
                color: Theme.Neutral_Intensity600
                font.family: Fonts.Medium
                font.pixelSize: Device.Body2
            }

            FullTextLabel {
                objectName: "greeting"
                width: parent.width
                text: root.viewModel.Greeting
                color: Theme.Neutral_Intensity900
                font.family: Fonts.Light
                font.pixelSize: Device.Headline1
            }

            Item {
                width: 1
                height: 32
            }

            ConditionalContentView {
                width: parent.width

                Item {
                    objectName: "narrowCards"
                    ConditionalContentView.condition: Device.IsOrientationPortrait
                    implicitHeight: narrowSync.height + 32 + Math.max(narrowDownload.height, narrowUpload.height)

                    ViewHost {
                        id: narrowSync

                        width: parent.width
                        viewModel: root.viewModel.Sync
                    }

                    ViewHost {
                        id: narrowDownload

                        y: narrowSync.height + 32
                        width: (parent.width - 16) / 2
                        viewModel: root.viewModel.Download
                    }

                    ViewHost {
                        id: narrowUpload

                        x: narrowDownload.width + 16
                        y: narrowDownload.y
                        width: narrowDownload.width
                        viewModel: root.viewModel.Upload
                    }
                }

                Item {
                    id: wide

                    readonly property real column: (width - 3 * 16) / 4

                    objectName: "wideCards"
                    ConditionalContentView.condition: true
                    implicitHeight: Math.max(wideSync.height, wideDownload.height, wideUpload.height)

                    ViewHost {
                        id: wideSync

                        width: 2 * wide.column + 16
                        viewModel: root.viewModel.Sync
                    }

                    ViewHost {
                        id: wideDownload

                        x: wideSync.width + 16
                        width: wide.column
                        viewModel: root.viewModel.Download
                    }

                    ViewHost {
                        id: wideUpload

                        x: wideDownload.x + wide.column + 16
                        width: wide.column
                        viewModel: root.viewModel.Upload
                    }
                }
            }
        }
    }
}
