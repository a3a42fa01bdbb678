import QtQuick
import QtQuick.Controls
import Orvina.Guide

// The programme on air on a channel and how far it has run; takes no room when the guide has none.
Column {
    id: root
    property var guideKeys: []
    property color textColor: "white"
    property color trackColor: Qt.rgba(1, 1, 1, 0.3)
    property color barColor: "#E53935"
    property int horizontalAlignment: Text.AlignHCenter
    // Asked again whenever the guide or its cache changes.
    readonly property var programme: root.guideKeys.length > 0 && Guide.revision >= 0
                                     ? Guide.nowOnAir(root.guideKeys) : ({})
    readonly property bool hasProgramme: (root.programme.title || "") !== ""
    readonly property real progress: Guide.now > 0 && root.hasProgramme ? Guide.progressOf(root.programme) : 0

    visible: root.hasProgramme
    spacing: 3

    Label {
        objectName: "nowOnAirTitle"
        width: root.width
        text: root.programme.title || ""
        color: root.textColor
        font.pixelSize: 11
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: root.horizontalAlignment
    }
    Rectangle {
        objectName: "nowOnAirProgress"
        width: root.width
        height: 3
        radius: 1.5
        color: root.trackColor
        Rectangle {
            anchors.left: parent.left // fills from the right in a right-to-left language
            width: parent.width * root.progress
            height: parent.height
            radius: parent.radius
            color: root.barColor
        }
    }
}
