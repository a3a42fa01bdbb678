import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina
import Orvina.Playlists

ColumnLayout {
    id: root
    property bool hasAccount: false
    property string expDate
    property string activeConnections
    property string maxConnections

    spacing: 4
    SectionTitleWidget { title: qsTrId("subscription_details") }
    Frame {
        Layout.fillWidth: true
        padding: 4
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            InfoTileWidget {
                objectName: "remainingTile"
                iconName: "schedule"
                title: qsTrId("remaining_day_title")
                value: SubscriptionUtils.remainingDays(root.hasAccount, root.expDate)
                valueColor: SubscriptionUtils.statusColor(root.hasAccount, root.expDate)
            }
            InfoTileWidget {
                visible: root.hasAccount
                iconName: "stream"
                title: qsTrId("active_connection")
                value: root.activeConnections
            }
            InfoTileWidget {
                visible: root.hasAccount
                iconName: "person"
                title: qsTrId("maximum_connection")
                value: root.maxConnections
            }
        }
    }
}
