import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina

// One category on a home page: its name, "View All", and a lazily built row of up to ten cards.
FocusScope {
    id: root
    property var section: ({})
    property int cardWidth: 130
    property int cardHeight: 190
    signal seeAll()
    signal itemActivated(int index)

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
                objectName: "sectionTitle"
                Layout.fillWidth: true
                text: root.section.categoryName || ""
                // Set, not natural: a Latin name still starts on the right in a right-to-left language.
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 20
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            Button {
                objectName: "seeAllButton"
                text: qsTrId("see_all")
                flat: true
                onClicked: root.seeAll()
            }
        }
        ListView {
            id: row
            objectName: "sectionRow"
            Layout.fillWidth: true
            Layout.preferredHeight: root.cardHeight
            orientation: ListView.Horizontal
            spacing: 10
            leftMargin: 16
            rightMargin: 16
            clip: true
            focus: true
            keyNavigationEnabled: true
            model: root.section.items || []
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded; active: row.moving }
            delegate: ContentCard {
                required property var modelData
                required property int index
                objectName: "sectionCard_" + index
                width: root.cardWidth
                height: root.cardHeight
                item: modelData
                focus: ListView.isCurrentItem
                // The current card moves once the click is complete, never on the press.
                onActivated: { row.currentIndex = index; root.itemActivated(index) }
            }
        }
    }
}
