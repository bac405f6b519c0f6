import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// While the package is fetched and set up: the environment, a turning circle and a line that changes now and then.
LoginBaseView {
    id: root

    required property DownloadViewModel viewModel

    objectName: "download"
    isLogoVisible: false
    isAssistantVisible: false

    FullTextLabel {
        objectName: "loadingEnvironment.text"
        width: parent.width
        leftPadding: Spacing.Gap26
        rightPadding: Spacing.Gap26
        bottomPadding: Spacing.Gap40
        text: Texts.general("LoadingEnvironment") + " " + root.viewModel.EnvironmentName
        horizontalAlignment: Text.AlignHCenter
        color: Theme.General_IntensityWhite
        font.family: Fonts.Medium
        visible: root.viewModel.EnvironmentName !== ""
    }

    // In the brand's colour over a faint white track: Neutral_Intensity10 would be near black in the dark theme.
    ProgressCircle {
        objectName: "download.circle"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 180
        height: 180
        strokeWidth: 4
        progress: NaN
        trackColor: ApplicationStyle.General_IntensityWhite
        trackOpacity: 0.2
    }

    FullTextLabel {
        objectName: "download.text"
        width: parent.width
        leftPadding: Spacing.Gap26
        rightPadding: Spacing.Gap26
        topPadding: Spacing.Gap40
        bottomPadding: Spacing.Gap16
        // Room for a greeting of two lines, so that the circle stays put while the text changes.
        height: Math.max(implicitHeight, topPadding + bottomPadding + 2 * font.pixelSize * 1.4)
        text: root.viewModel.Label.Text
        horizontalAlignment: Text.AlignHCenter
        color: root.viewModel.Label.Color
    }

    // Its room is kept, so that nothing moves when it comes.
    Item {
        width: parent.width
        height: report.implicitHeight

        SendReportButton {
            id: report

            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.viewModel.ShowDiagnosticReport
        }
    }
}
