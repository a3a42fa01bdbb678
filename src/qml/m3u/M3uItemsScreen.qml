import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Browse

// The "All" page of an M3U playlist: every entry, narrowed by a group chip or a search text.
Page {
    id: root
    objectName: "m3uItemsScreen"
    property M3uItemsModel model
    property bool isSearching: false
    // With live groups the bar opens the programme guide.
    property bool showGuide: false
    signal guideRequested()
    signal entryActivated(int row)

    readonly property real windowWidth: ApplicationWindow.window ? ApplicationWindow.window.width : width

    header: ToolBar {
        Material.elevation: 0
        Material.background: Material.backgroundColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            Label {
                objectName: "countTitle"
                visible: !root.isSearching
                Layout.fillWidth: true
                text: qsTrId("iptv_channels_count").arg(root.model ? root.model.count : 0)
                font.pixelSize: 20
                font.weight: Font.Bold
            }
            TextField {
                id: searchField
                objectName: "searchField"
                visible: root.isSearching
                Layout.fillWidth: true
                placeholderText: qsTrId("search")
                background: null
                onTextEdited: root.model.filterItems(text)
                Keys.onEscapePressed: root.closeSearch()
            }
            ToolButton {
                objectName: "m3uGuideButton"
                visible: root.showGuide && !root.isSearching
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
                objectName: root.isSearching ? "closeSearchButton" : "searchButton"
                icon.source: Qt.resolvedUrl("../icons/" + (root.isSearching ? "add" : "search") + ".svg")
                rotation: root.isSearching ? 45 : 0
                onClicked: root.isSearching ? root.closeSearch() : root.openSearch()
            }
        }
    }
    function openSearch() {
        isSearching = true
        searchField.forceActiveFocus()
    }
    function openRow(index) {
        list.currentIndex = index
        entryActivated(index)
    }
    function closeSearch() {
        isSearching = false
        searchField.text = ""
        model.filterItems("")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The chips with their scroll bar in a strip of its own beneath them, never over them.
        Item {
            id: chipBar
            visible: !root.isSearching && root.model && root.model.groups.length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: chips.height + (chipScrollBar.visible ? chipScrollBar.height + 2 : 0)

            ListView {
                id: chips
                objectName: "groupChips"
                width: parent.width
                height: 50
                orientation: ListView.Horizontal
                spacing: 8
                leftMargin: 12
                rightMargin: 12
                clip: true
                keyNavigationEnabled: true
                activeFocusOnTab: true
                model: root.model ? [""].concat(root.model.groups) : []
                KeyNavigation.down: list
                ScrollBar.horizontal: ScrollBar {
                    id: chipScrollBar
                    objectName: "chipScrollBar"
                    parent: chipBar
                    x: 0
                    y: chips.height
                    width: chipBar.width
                    policy: root.windowWidth > 700 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    // Only when there is something to scroll: a bar as wide as the view says nothing.
                    visible: policy === ScrollBar.AlwaysOn && chips.contentWidth > chips.width
                }
                delegate: ChoiceChip {
                    required property int index
                    required property string modelData
                    readonly property bool isAll: index === 0
                    objectName: isAll ? "chip_all" : "chip_" + modelData
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    text: isAll ? qsTrId("see_all") : modelData // group titles as the playlist writes them
                    selected: isAll ? root.model.filterText === "" : root.model.filterText === modelData
                    focus: ListView.isCurrentItem
                    onClicked: {
                        chips.currentIndex = index
                        isAll ? root.model.filterItems("") : root.model.filterByGroup(modelData)
                    }
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onSpacePressed: clicked()
                }
            }
        }

        ListView {
            id: list
            objectName: "entryList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.model
            clip: true
            focus: true
            keyNavigationEnabled: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: ItemDelegate {
                id: row
                required property int index
                required property string name
                required property bool hasName
                required property string groupTitle
                required property bool hasGroup
                required property string logo
                required property int contentType
                required property var guideKeys
                width: ListView.view.width
                height: 80
                focusPolicy: Qt.StrongFocus
                focus: ListView.isCurrentItem
                onClicked: root.openRow(index)
                Keys.onReturnPressed: root.openRow(index)
                contentItem: RowLayout {
                    spacing: 12
                    Item {
                        Layout.preferredWidth: 50
                        Layout.preferredHeight: 35
                        Component {
                            id: logoPlaceholder
                            Rectangle {
                                radius: 6
                                color: "#E0E0E0"
                                Icon { anchors.centerIn: parent; iconName: "tv"; size: 18; color: "#9E9E9E" }
                            }
                        }
                        ResilientNetworkImage {
                            anchors.fill: parent
                            candidates: row.logo !== "" ? [row.logo] : []
                            fillMode: Image.PreserveAspectFit
                            placeholder: logoPlaceholder
                            errorDisplay: logoPlaceholder
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: row.hasName ? row.name : qsTrId("unknown_channel")
                            horizontalAlignment: Text.AlignLeft // starts by the logo in a right-to-left language
                            font.weight: Font.Bold
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: row.hasGroup
                            text: row.groupTitle
                            horizontalAlignment: Text.AlignLeft // starts by the logo in a right-to-left language
                            color: "#9E9E9E"
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        NowOnAir {
                            Layout.fillWidth: true
                            Layout.maximumWidth: 360
                            guideKeys: row.guideKeys
                            textColor: row.palette.text
                            trackColor: "#E0E0E0"
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                    Rectangle {
                        readonly property color tint: row.contentType === 0 ? "#F44336"
                                                    : row.contentType === 1 ? "#2196F3" : "#4CAF50"
                        radius: 4
                        color: Qt.rgba(tint.r, tint.g, tint.b, 0.15)
                        implicitWidth: typeLabel.implicitWidth + 12
                        implicitHeight: 22
                        Label {
                            id: typeLabel
                            anchors.centerIn: parent
                            text: row.contentType === 0 ? qsTrId("live_content")
                                : row.contentType === 1 ? qsTrId("movie_content") : qsTrId("series_content")
                            color: parent.tint
                            font.pixelSize: 11
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
    }
}
