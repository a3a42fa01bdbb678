import QtQuick
import QtQuick.Controls.impl as Impl

// A monochrome symbol from our icon set, tinted with `color`.
Impl.IconImage {
    property string iconName
    property int size: 24
    source: iconName ? Qt.resolvedUrl("../icons/" + iconName + ".svg") : ""
    sourceSize.width: size
    sourceSize.height: size
    width: size
    height: size
    color: palette.text
}
