import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina.Guide

// The programme on air on a channel (title, times, progress, description) and the one after it.
ColumnLayout {
    id: root
    property var guideKeys: []
    property bool showDescription: true
    readonly property var current: root.guideKeys.length > 0 && Guide.revision >= 0
                                   ? Guide.nowOnAir(root.guideKeys) : ({})
    readonly property var following: root.guideKeys.length > 0 && Guide.revision >= 0
                                     ? Guide.upNext(root.guideKeys) : ({})
    readonly property bool hasProgramme: (root.current.title || "") !== "" || (root.following.title || "") !== ""
    visible: root.hasProgramme
    spacing: 4

    function span(programme) {
        return (programme.startText || "") + (programme.stopText ? " – " + programme.stopText : "")
    }

    RowLayout {
        visible: (root.current.title || "") !== ""
        Layout.fillWidth: true
        spacing: 8
        Label {
            text: qsTrId("guide_now")
            color: "#E53935"
            font.pixelSize: 12
            font.bold: true
        }
        Label {
            objectName: "guideNowTitle"
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            text: root.current.title || ""
            color: "white"
            font.pixelSize: 15
            font.bold: true
            elide: Text.ElideRight
        }
        Label { text: root.span(root.current); color: "#b0ffffff"; font.pixelSize: 12 }
    }
    Rectangle {
        visible: (root.current.title || "") !== ""
        Layout.fillWidth: true
        height: 3
        radius: 1.5
        color: Qt.rgba(1, 1, 1, 0.25)
        Rectangle {
            anchors.left: parent.left // fills from the right in a right-to-left language
            width: parent.width * (Guide.now > 0 ? Guide.progressOf(root.current) : 0)
            height: parent.height
            radius: parent.radius
            color: "#E53935"
        }
    }
    Label {
        objectName: "guideNowDescription"
        horizontalAlignment: Text.AlignLeft
        visible: root.showDescription && text !== ""
        Layout.fillWidth: true
        text: root.current.description || ""
        color: "#d0ffffff"
        font.pixelSize: 12
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
    }
    RowLayout {
        visible: (root.following.title || "") !== ""
        Layout.fillWidth: true
        spacing: 8
        Label { text: qsTrId("guide_next"); color: "#9e9e9e"; font.pixelSize: 12; font.bold: true }
        Label {
            objectName: "guideNextTitle"
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            text: root.following.title || ""
            color: "#e0ffffff"
            font.pixelSize: 13
            elide: Text.ElideRight
        }
        Label { text: root.span(root.following); color: "#b0ffffff"; font.pixelSize: 12 }
    }
}
