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
    // The Live page opens the programme guide from its bar.
    property bool showGuide: false
    signal guideRequested()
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
                // The channels of the live categories by time, as from a category's page.
                objectName: "liveGuideButton"
                visible: root.showGuide
                icon.source: Qt.resolvedUrl("../icons/event.svg")
                text: qsTrId("guide_grid_button")
                display: AbstractButton.TextBesideIcon
                focusPolicy: Qt.StrongFocus
                onClicked: root.guideRequested()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                FocusRing { cornerRadius: 6 }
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
