import QtQuick
import Orvina.Browse

// A film with the films it was listed with as queue (only itself when that list is empty).
PlayerPage {
    id: root
    objectName: "moviePlayerPage"
    property var contentItems: []
    queue: contentItems && contentItems.length > 0 ? contentItems : [contentItem]
}
