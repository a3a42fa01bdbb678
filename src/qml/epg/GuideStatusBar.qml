import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Guide

// A thin bar above a home screen while the programme guide refreshes in the background, and its
// failure with a way to try again; no room at all otherwise.
Pane {
    id: root
    objectName: "guideStatusBar"
    property bool dismissed: false
    readonly property bool failed: Guide.errorText !== "" && !root.dismissed
    visible: Guide.refreshing || root.failed
    height: visible ? implicitHeight : 0
    padding: 6
    leftPadding: 16
    rightPadding: 8
    Material.elevation: 1

    Connections {
        target: Guide
        function onRefreshingChanged() { if (Guide.refreshing) root.dismissed = false }
    }

    contentItem: RowLayout {
        spacing: 12
        Label {
            objectName: "guideStatusText"
            Layout.fillWidth: true
            text: Guide.refreshing
                  ? Guide.statusText + (Guide.progress >= 0 ? " " + Math.round(Guide.progress * 100) + "%" : "")
                  : Guide.errorText
            color: root.failed && !Guide.refreshing ? Material.color(Material.Red) : Material.foreground
            elide: Text.ElideRight
        }
        ProgressBar {
            visible: Guide.refreshing
            Layout.preferredWidth: 160
            indeterminate: Guide.progress < 0
            value: Math.max(0, Guide.progress)
        }
        Button {
            objectName: "guideRetryButton"
            visible: root.failed && !Guide.refreshing
            flat: true
            text: qsTrId("guide_retry")
            onClicked: Guide.refresh()
        }
        ToolButton {
            visible: root.failed && !Guide.refreshing
            contentItem: Icon { iconName: "close"; size: 18; color: Material.foreground }
            Accessible.name: qsTrId("cancel")
            onClicked: root.dismissed = true
        }
    }
}
