import QtQuick

// A film with the films it was listed with as queue (only itself when that list is empty).
PlayerPage {
    objectName: "moviePlayerPage"
}
