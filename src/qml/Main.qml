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

    // ThemeProvider.dark follows the platform's colour scheme in system mode; Material.System in Qt 6.4
    // reads it only once.
    Material.theme: ThemeProvider.dark ? Material.Dark : Material.Light
    Material.primary: Theme.seed
    Material.accent: Material.Blue

    color: Material.backgroundColor
    // Button texts as the message catalogue writes them (the Material style would capitalise them).
    font.capitalization: Font.MixedCase
    Behavior on color { ColorAnimation { duration: Theme.themeAnimationMs } }

    // Right-to-left languages mirror the whole interface.
    LayoutMirroring.enabled: LocaleProvider.rightToLeft
    LayoutMirroring.childrenInherit: true

    // Shows the modal progress dialog; the caller closes the returned dialog when its work ends.
    function showLoadingDialog(message) {
        const dialog = loadingDialogComponent.createObject(window.contentItem, { message: message })
        dialog.open()
        return dialog
    }

    Component {
        id: loadingDialogComponent
        LoadingDialog { onClosed: destroy() }
    }

    StackView {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        initialItem: AppInitializerScreen {}
        Component.onCompleted: Navigation.stack = navigator
    }
}
