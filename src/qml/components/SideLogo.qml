import QtQuick

// Brand at the top of the desktop navigation rail: the ring mark, the whole name under it (the rail
// is too narrow for the word mark, whose ring stands for the "O"), 16 px above, 12 px below.
Item {
    id: root
    objectName: "sideLogo"
    implicitWidth: Math.max(mark.width, name.implicitWidth)
    implicitHeight: 16 + mark.height + 2 + name.implicitHeight + 12

    Image {
        id: mark
        objectName: "sideLogoMark"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 30
        height: 30
        // The ring of the word mark only: its left 40 of 160 units.
        source: Qt.resolvedUrl("../icons/orvinalogo.svg")
        sourceSize: Qt.size(240, 60)
        sourceClipRect: Qt.rect(0, 0, 60, 60)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    Text {
        id: name
        objectName: "sideLogoName"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: mark.bottom
        anchors.topMargin: 2
        width: Math.min(implicitWidth, root.width)
        // The product's name, the same in every language.
        text: "Orvina"
        color: "#2196F3"
        font.pixelSize: 14
        font.weight: Font.Bold
        font.letterSpacing: 0.5
        elide: Text.ElideRight
    }
}
