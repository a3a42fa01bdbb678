import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Browse

// A Live, Movies or Series page: an app bar with search, and one section per visible category.
Page {
    id: root
    property var sections: []
    property int contentType: 0
    signal seeAll(int sectionIndex)
    signal itemActivated(int sectionIndex, int itemIndex)
    signal searchRequested()

    readonly property real windowWidth: ApplicationWindow.window ? ApplicationWindow.window.width : width

    header: ToolBar {
        Material.elevation: 0
        Material.background: Material.backgroundColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            Label {
                objectName: "pageTitle"
                Layout.fillWidth: true
                text: root.title
                font.pixelSize: 22
                font.weight: Font.Bold
            }
            ToolButton {
                objectName: "searchButton"
                icon.source: Qt.resolvedUrl("../icons/search.svg")
                onClicked: root.searchRequested()
            }
        }
    }

    ListView {
        id: list
        objectName: "sectionList"
        anchors.fill: parent
        model: root.sections
        spacing: 16
        topMargin: 8
        bottomMargin: 16
        clip: true
        focus: true
        keyNavigationEnabled: true
        cacheBuffer: 400
        reuseItems: false
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded; interactive: true }
        delegate: CategorySection {
            required property var modelData
            required property int index
            width: ListView.view.width
            section: modelData
            cardWidth: ResponsiveHelper.cardWidth(root.windowWidth)
            cardHeight: ResponsiveHelper.cardHeight(root.windowWidth)
            onSeeAll: root.seeAll(index)
            onItemActivated: function(itemIndex) {
                // The keyboard goes on from the section of the card opened.
                list.currentIndex = index
                root.itemActivated(index, itemIndex)
            }
        }
    }
}
