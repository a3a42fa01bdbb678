import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvina.App

ApplicationWindow {
    id: window
    objectName: "mainWindow"
    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 480
    visible: true
    title: "Orvina"

    Material.theme: ThemeProvider.themeMode === ThemeProvider.Light ? Material.Light
                  : ThemeProvider.themeMode === ThemeProvider.Dark ? Material.Dark
                  : Material.System
    Material.primary: Theme.seed
    Material.accent: Material.Blue

    color: Material.backgroundColor
    Behavior on color { ColorAnimation { duration: Theme.themeAnimationMs } }

    // Shows the modal progress dialog; the caller closes the returned dialog when its work ends.
    function showLoadingDialog(message) {
        const dialog = loadingDialogComponent.createObject(window.contentItem, { message: message })
        dialog.closed.connect(() => dialog.destroy())
        dialog.open()
        return dialog
    }

    Component {
        id: loadingDialogComponent
        LoadingDialog {}
    }

    StackView {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        initialItem: AppInitializerScreen {}
    }
}
