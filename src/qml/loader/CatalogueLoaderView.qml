import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../components/ProgressCurve.js" as Curves
import Orvina

// The full-screen progress display shared by the Xtream and M3U catalogue loaders: brand block, the
// current step with its rings and marks, the progress bar and, after a failure, the error panel.
Item {
    id: root

    property int currentStep: 0                  // 0 .. 4, as the loading steps
    property var stepIcons: ["wifi", "category", "live_tv", "movie", "tv"]
    property var stepTitles: ["", "", "", "", ""]
    property bool failed: false
    property string errorTitle
    property string errorText
    property bool finished: false                // all steps done: bar to 100 %, animations stop
    property string backButtonText
    signal backToPlaylists()

    readonly property color accent: Theme.accent
    readonly property real target: finished ? 1.0 : [0.2, 0.4, 0.6, 0.8, 1.0][Math.max(0, Math.min(4, currentStep))]
    // The controller moves linearly over 3 s for the full range; the bar shows it through ease-in-out.
    property real controllerValue: 0
    readonly property real shownProgress: Curves.easeInOut(controllerValue)
    readonly property int percent: Math.floor(shownProgress * 100)
    readonly property bool animating: !finished

    onTargetChanged: moveProgress()
    Component.onCompleted: moveProgress()
    function moveProgress() {
        progressAnimation.stop()
        progressAnimation.to = target
        progressAnimation.duration = 3000 * Math.abs(target - controllerValue)
        progressAnimation.start()
    }
    NumberAnimation {
        id: progressAnimation
        target: root
        property: "controllerValue"
        easing.type: Easing.Linear
    }

    property real pulse: 1.0
    SequentialAnimation on pulse {
        running: root.animating
        loops: Animation.Infinite
        NumberAnimation { from: 0.8; to: 1.2; duration: 1500; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1.2; to: 0.8; duration: 1500; easing.type: Easing.InOutQuad }
    }
    property real wave: 0
    NumberAnimation on wave {
        running: root.animating
        loops: Animation.Infinite
        from: 0; to: 1; duration: 2000
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#0A1929" }
            GradientStop { position: 0.6; color: "#0D2137" }
            GradientStop { position: 1.0; color: "#071018" }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 64
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: Math.min(root.width - 48, 520)
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(32, (root.height - implicitHeight) / 2)
            spacing: 28

            // Brand block
            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                Rectangle {
                    objectName: "brandLogo"
                    Layout.alignment: Qt.AlignHCenter
                    width: 88; height: 88; radius: 44
                    scale: root.pulse
                    gradient: Gradient {
                        GradientStop { position: 0; color: root.accent }
                        GradientStop { position: 1; color: Theme.seed }
                    }
                    Icon { anchors.centerIn: parent; iconName: "play"; size: 44; color: "white" }
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: "Orvina"
                    color: "white"
                    font.pixelSize: 32
                    font.weight: Font.Bold
                }
                Label {
                    objectName: "slogan"
                    Layout.alignment: Qt.AlignHCenter
                    text: "Plataforma exclusiva de Orvina"
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 14
                }
            }

            // Step block
            Item {
                Layout.alignment: Qt.AlignHCenter
                width: 160; height: 160
                Repeater {
                    model: [120, 140, 160]
                    Rectangle {
                        required property int modelData
                        anchors.centerIn: parent
                        readonly property real grow: 1 + 0.15 * root.wave
                        width: modelData * grow; height: width; radius: width / 2
                        color: "transparent"
                        border.color: root.accent
                        border.width: 2
                        opacity: (1 - root.wave) * (0.5 - (modelData - 120) / 160)
                    }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 96; height: 96; radius: 48
                    color: Qt.rgba(0, 0.83, 1, 0.15)
                    border.color: root.accent
                    border.width: 2
                    Icon {
                        objectName: "stepIcon"
                        anchors.centerIn: parent
                        iconName: root.stepIcons[root.currentStep]
                        size: 44
                        color: root.accent
                    }
                }
            }
            Label {
                objectName: "stepTitle"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 24
                text: root.stepTitles[root.currentStep] || ""
                color: "white"
                font.pixelSize: 18
                font.weight: Font.Medium
            }
            Row {
                objectName: "stepMarks"
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                Repeater {
                    model: 5
                    Rectangle {
                        required property int index
                        height: 8; radius: 4
                        width: index === root.currentStep ? 32 : 8
                        color: index <= root.currentStep ? root.accent : Qt.rgba(1, 1, 1, 0.3)
                        Behavior on width { NumberAnimation { duration: 300 } }
                        Behavior on color { ColorAnimation { duration: 300 } }
                    }
                }
            }

            // Progress block
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    Layout.fillWidth: true
                    height: 6; radius: 3
                    color: Qt.rgba(1, 1, 1, 0.15)
                    Rectangle {
                        objectName: "progressFill"
                        anchors.left: parent.left // fills from the right in a right-to-left language
                        height: parent.height; radius: 3
                        width: parent.width * root.shownProgress
                        color: root.accent
                    }
                }
                Label {
                    objectName: "percentText"
                    Layout.alignment: Qt.AlignHCenter
                    text: root.percent + "%"
                    color: "white"
                    font.pixelSize: 14
                }
            }

            // Error panel
            Rectangle {
                objectName: "errorPanel"
                visible: root.failed
                Layout.fillWidth: true
                implicitHeight: errorColumn.implicitHeight + 32
                radius: 12
                color: Qt.rgba(1, 0.3, 0.3, 0.12)
                border.color: Qt.rgba(1, 0.4, 0.4, 0.5)
                ColumnLayout {
                    id: errorColumn
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 8
                    Icon { Layout.alignment: Qt.AlignHCenter; iconName: "error"; size: 36; color: "#FF6B6B" }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: root.errorTitle
                        color: "white"
                        font.pixelSize: 16
                        font.weight: Font.Bold
                    }
                    Label {
                        objectName: "errorText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        visible: text !== ""
                        text: root.errorText
                        color: Qt.rgba(1, 1, 1, 0.8)
                    }
                    Button {
                        id: backButton
                        objectName: "backToPlaylistsButton"
                        Layout.alignment: Qt.AlignHCenter
                        text: root.backButtonText
                        highlighted: true
                        focus: root.failed
                        onClicked: root.backToPlaylists()
                        Keys.onReturnPressed: root.backToPlaylists()
                        Keys.onEnterPressed: root.backToPlaylists()
                    }
                }
            }
        }
    }
}
