import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina

// One row of the history page: its title, "View All" beyond five entries, and up to ten cards.
FocusScope {
    id: root
    property string title
    property var entries: []
    property bool showAll: false
    property bool showProgress: false
    property int cardWidth: 130
    property int cardHeight: 190
    signal entryActivated(var entry)
    signal removeRequested(var entry)
    signal seeAll()

    implicitHeight: column.implicitHeight
    activeFocusOnTab: true

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 8
            Label {
                objectName: "historySectionTitle"
                Layout.fillWidth: true
                text: root.title
                font.pixelSize: 20
                font.weight: Font.Bold
            }
            Button {
                objectName: "historySeeAllButton"
                visible: root.showAll
                text: qsTrId("see_all")
                flat: true
                onClicked: root.seeAll()
                Keys.onReturnPressed: root.seeAll()
                Keys.onEnterPressed: root.seeAll()
            }
        }
        ListView {
            id: row
            objectName: "historyRow"
            Layout.fillWidth: true
            Layout.preferredHeight: root.cardHeight + 16
            orientation: ListView.Horizontal
            spacing: 10
            leftMargin: 16
            rightMargin: 16
            topMargin: 8
            clip: true
            focus: true
            keyNavigationEnabled: true
            model: root.entries
            delegate: WatchHistoryCard {
                required property var modelData
                width: root.cardWidth
                height: root.cardHeight
                entry: modelData
                showProgress: root.showProgress
                onActivated: root.entryActivated(modelData)
                onRemoveRequested: root.removeRequested(modelData)
            }
        }
    }
}
