pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// The text buttons of one kind in each look and colour style, each above its large twin. The secondary buttons have
// the contained look only.
AppScrollView {
    id: root

    required property NativeDemoViewModel samples
    required property ObjectListModel groups
    // The primary buttons, else the secondary ones.
    required property bool isPositive

    SafeInsetColumn {
        id: column

        width: root.width

        Repeater {
            model: root.groups

            ViewHost {
                width: column.innerWidth
                viewTemplate: Column {
                    id: group

                    required property TextButtonGroup viewModel

                    spacing: Spacing.Gap4

                    AppLabel {
                        objectName: group.viewModel.AutomationId
                        topPadding: group.viewModel.TopMargin
                        text: group.viewModel.Title
                        color: Theme.General_IntensityBlackX1
                    }

                    Repeater {
                        model: root.isPositive ? group.viewModel.Samples : null

                        ViewHost {
                            viewTemplate: Column {
                                id: positive

                                required property TextButtonSample viewModel

                                spacing: Spacing.Gap4

                                TextButtonPositive {
                                    objectName: positive.viewModel.AutomationId
                                    isEnabled: positive.viewModel.IsEnabled
                                    text: positive.viewModel.Caption
                                    buttonStyle: positive.viewModel.Style
                                    command: root.samples.EmptyTestButton
                                }

                                TextButtonPositiveLarge {
                                    objectName: positive.viewModel.LargeAutomationId
                                    isEnabled: positive.viewModel.IsEnabled
                                    text: positive.viewModel.LargeCaption
                                    buttonStyle: positive.viewModel.Style
                                    command: root.samples.EmptyTestButton
                                }
                            }
                        }
                    }

                    Repeater {
                        model: root.isPositive ? null : group.viewModel.Samples

                        ViewHost {
                            viewTemplate: Column {
                                id: negative

                                required property TextButtonSample viewModel

                                spacing: Spacing.Gap4

                                TextButtonNegative {
                                    objectName: negative.viewModel.AutomationId
                                    isEnabled: negative.viewModel.IsEnabled
                                    text: negative.viewModel.Caption
                                    buttonStyle: negative.viewModel.Style
                                    command: root.samples.EmptyTestButton
                                }

                                TextButtonNegativeLarge {
                                    objectName: negative.viewModel.LargeAutomationId
                                    isEnabled: negative.viewModel.IsEnabled
                                    text: negative.viewModel.LargeCaption
                                    buttonStyle: negative.viewModel.Style
                                    command: root.samples.EmptyTestButton
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
