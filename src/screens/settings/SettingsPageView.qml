import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Screens
import Tambrel.Theme

// The settings page, black in either theme: a switch for each consent of the crash and usage reports, with a line
// under its label that says what happens now. Only the bottom safe-area inset pads it.
Rectangle {
    id: root

    required property SettingsPageViewModel viewModel

    objectName: "SettingsPage"
    color: Theme.General_IntensityBlack
    StatusBar.textColor: StatusBarTextColor.White

    BaseHeader {
        id: header

        width: root.width
        headerStyle: HeaderColorStyle.Black
        titleText: Texts.general("Settings")
    }

    Grid {
        id: content

        x: 26
        y: header.height
        width: root.width - 52
        columns: 2
        rowSpacing: 0
        verticalItemAlignment: Grid.AlignVCenter

        readonly property real labelWidth: width - usageSwitch.width

        AppLabel {
            objectName: "usageStatisticsLabel"
            width: content.labelWidth
            text: Texts.general("SettingsUsageTrackingLabel")
            color: Theme.Primary_Intensity500
            font.pixelSize: Device.ButtonText
        }

        BaseSwitch {
            id: usageSwitch

            objectName: "UsageStatisticSwitch"
            text: Texts.general("SettingsUsageTrackingLabel")
            isOn: root.viewModel.UsageTrackingActivated
            onToggled: root.viewModel.UsageTrackingActivated = isOn
        }

        FullTextLabel {
            objectName: "usageStatisticsLine"
            width: content.labelWidth
            bottomPadding: Spacing.Gap20
            text: root.viewModel.UsageButtonText
            color: Theme.Neutral_Intensity400
            font.pixelSize: Device.SmallText
        }

        Item { width: 1; height: 1 }

        AppLabel {
            objectName: "crashReportLabel"
            width: content.labelWidth
            text: Texts.general("SettingsCrashReportLabel")
            color: Theme.Primary_Intensity500
            font.pixelSize: Device.ButtonText
        }

        BaseSwitch {
            objectName: "CrashReportSwitch"
            text: Texts.general("SettingsCrashReportLabel")
            isOn: root.viewModel.AutomaticallySendCrashReports
            onToggled: root.viewModel.AutomaticallySendCrashReports = isOn
        }

        FullTextLabel {
            objectName: "crashReportLine"
            width: content.labelWidth
            text: root.viewModel.CrashButtonText
            color: Theme.Neutral_Intensity400
            font.pixelSize: Device.SmallText
        }
    }
}
