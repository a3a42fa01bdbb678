import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvina

// One catalogue item as a card: picture (or its title card), rating and "New" badges, name strip.
ItemDelegate {
    id: root
    property var item: ({})   // a card map: name, imageCandidates, contentType, ratingText, isNew
    signal activated()

    readonly property bool isLive: item.contentType === 0
    readonly property bool isSeries: item.contentType === 2
    // The style gives delegates vertical and horizontal padding of their own, which "padding: 0" alone
    // does not undo: the picture would leave a grey band at the top and bottom.
    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    topInset: 0
    bottomInset: 0
    focusPolicy: Qt.StrongFocus
    clip: true
    Accessible.name: item.name || ""

    background: Rectangle {
        radius: 10
        color: Material.theme === Material.Dark ? "#2C2C2C" : "#E0E0E0"
    }

    contentItem: Item {
        Component {
            id: titleCard
            Rectangle {
                color: Material.theme === Material.Dark ? "#2C2C2C" : "#E0E0E0"
                radius: 10
                Label {
                    objectName: "titleCardText"
                    anchors.fill: parent
                    anchors.margins: 8
                    text: root.item.name || ""
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        Component {
            id: loadingRing
            Rectangle {
                color: Material.theme === Material.Dark ? "#2C2C2C" : "#E0E0E0"
                radius: 10
                BusyIndicator { anchors.centerIn: parent; width: 28; height: 28; running: true }
            }
        }

        ResilientNetworkImage {
            id: picture
            anchors.fill: parent
            candidates: root.item.imageCandidates || []
            fillMode: root.isLive ? Image.PreserveAspectFit : Image.PreserveAspectCrop
            // A channel logo fitted inside the card sits at its top, the name panel filling the rest,
            // so no empty band shows above the picture.
            verticalAlignment: root.isLive ? Image.AlignTop : Image.AlignVCenter
            placeholder: loadingRing
            errorDisplay: titleCard
        }

        Rectangle {
            objectName: "ratingBadge"
            visible: !root.isLive && (root.item.ratingText || "") !== ""
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 6
            radius: 6
            color: Qt.rgba(0, 0, 0, 0.7)
            width: ratingRow.implicitWidth + 10
            height: 22
            Accessible.name: "Rating " + (root.item.ratingText || "")
            Row {
                id: ratingRow
                anchors.centerIn: parent
                spacing: 2
                Label { text: "\u2605"; color: "#FFC107"; font.pixelSize: 12 }
                Label { text: root.item.ratingText || ""; color: "white"; font.pixelSize: 12; font.weight: Font.Bold }
            }
        }

        Rectangle {
            objectName: "newBadge"
            visible: root.isSeries && root.item.isNew === true
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 6
            radius: 6
            color: "#4CAF50"
            width: newLabel.implicitWidth + 10
            height: 22
            Label {
                id: newLabel
                anchors.centerIn: parent
                text: qsTrId("new_ep")
                color: "white"
                font.pixelSize: 11
                font.weight: Font.Bold
            }
        }

        Rectangle {
            objectName: "nameStrip"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: root.isLive && picture.paintedHeight > 0
                    ? Math.max(strip.implicitHeight + 10, parent.height - picture.paintedHeight)
                    : strip.implicitHeight + 10
            color: Qt.rgba(0, 0, 0, 0.7)
            Column {
                id: strip
                anchors.centerIn: parent
                width: parent.width - 8
                spacing: 3
                Label {
                    id: nameLabel
                    width: parent.width
                    text: root.item.name || ""
                    color: "white"
                    font.weight: Font.Bold
                    font.pixelSize: 12
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                }
                // Live channels: what is on now, from the programme guide.
                NowOnAir {
                    width: parent.width
                    guideKeys: root.isLive ? (root.item.guideKeys || []) : []
                }
            }
        }
    }

    // Above the picture, so the mark shows on every card. Focus reached by arrows inside a grid or
    // row is not a "visual" focus reason, so any focus is marked.
    Rectangle {
        objectName: "focusMark"
        anchors.fill: parent
        radius: 10
        color: "transparent"
        visible: root.activeFocus
        border.color: Material.accentColor
        border.width: 3
        z: 10
    }

    onClicked: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
}
