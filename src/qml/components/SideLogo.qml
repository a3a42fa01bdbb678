import QtQuick

// Brand logo at the top of the desktop navigation rail: 16 px above, 12 px below, 36 px high.
Item {
    id: root
    objectName: "sideLogo"
    implicitWidth: logo.implicitWidth
    implicitHeight: 16 + 36 + 12

    Image {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        height: 36
        width: parent.width > 0 ? parent.width : implicitWidth
        source: Qt.resolvedUrl("../iconos/orvinalogo.svg")
        sourceSize.height: 72
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
