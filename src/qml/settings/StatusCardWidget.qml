import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina
import Orvina.Playlists

// Connection state and the remaining subscription time, coloured by status.
Frame {
    id: root
    property bool hasAccount: false
    property string expDate
    readonly property string remaining: SubscriptionUtils.remainingDays(hasAccount, expDate)
    readonly property color statusColor: SubscriptionUtils.statusColor(hasAccount, expDate)
    readonly property bool green: Qt.colorEqual(statusColor, "#4CAF50")
    readonly property bool orange: Qt.colorEqual(statusColor, "#FF9800")

    Layout.fillWidth: true
    padding: 16
    RowLayout {
        anchors.fill: parent
        spacing: 16
        Icon {
            objectName: "statusIcon"
            iconName: root.green ? "check_circle" : root.orange ? "warning" : "error"
            size: 36
            color: root.statusColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "statusTitle"
                text: root.hasAccount ? qsTrId("connected") : qsTrId("no_connection")
                color: root.statusColor
                font.pixelSize: 17
                font.weight: Font.Bold
            }
            Label {
                objectName: "statusSubtitle"
                text: qsTrId("subscription_remaining_day").arg(root.remaining)
                opacity: 0.8
            }
        }
    }
}
