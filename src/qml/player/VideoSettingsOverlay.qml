import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Core
import Orvina.Player

// The track panel: video, audio and subtitle tracks; choosing one tells the player, which applies and
// remembers it.
SidePanel {
    id: root
    objectName: "videoSettingsOverlay"
    panelName: "videoSettingsPanel"
    closeName: "videoSettingsClose"
    title: qsTrId("settings")
    onCloseRequested: hide()
    property var videoTracks: PlayerState.videos
    property var audioTracks: PlayerState.audios
    property var subtitleTracks: PlayerState.subtitles
    property string selectedVideoTrack: PlayerState.selectedVideoId
    property string selectedAudioTrack: PlayerState.selectedAudioId
    property string selectedSubtitleTrack: PlayerState.selectedSubtitleId

    function hide() { PlayerState.setShowVideoSettings(false) }
    function choose(kind, track) {
        if (kind === "video") {
            selectedVideoTrack = track.id
            EventBus.emitEvent("video_track_changed", track)
        } else if (kind === "audio") {
            selectedAudioTrack = track.id
            EventBus.emitEvent("audio_track_changed", track)
        } else {
            selectedSubtitleTrack = track.id
            EventBus.emitEvent("subtitle_track_changed", track)
        }
    }
    function label(kind, track) {
        return kind === "video" ? TrackLabels.video(track) : kind === "audio" ? TrackLabels.audio(track)
                                                                              : TrackLabels.subtitle(track)
    }
    function selectedId(kind) {
        return kind === "video" ? selectedVideoTrack : kind === "audio" ? selectedAudioTrack : selectedSubtitleTrack
    }
    // One list of headers and rows, so the arrows walk through all three sections.
    readonly property var rows: {
        const out = []
        const sections = [["video", qsTrId("video_track"), videoTracks],
                          ["audio", qsTrId("audio_track"), audioTracks],
                          ["subtitle", qsTrId("subtitle_track"), subtitleTracks]]
        for (const [kind, title, tracks] of sections) {
            out.push({ type: "header", kind: kind, text: title })
            if (!tracks || tracks.length === 0)
                out.push({ type: "empty", kind: kind, text: qsTrId("no_tracks_available") })
            else
                for (const track of tracks)
                    out.push({ type: "track", kind: kind, track: track })
        }
        return out
    }

    EventListener {
        event: "player_tracks"
        onReceived: function(tracks) {
            root.videoTracks = tracks.video
            root.audioTracks = tracks.audio
            root.subtitleTracks = tracks.subtitle
        }
    }
    EventListener {
        event: "player_track_changed"
        onReceived: {
            root.selectedVideoTrack = PlayerState.selectedVideoId
            root.selectedAudioTrack = PlayerState.selectedAudioId
            root.selectedSubtitleTrack = PlayerState.selectedSubtitleId
        }
    }

    Component.onCompleted: list.forceActiveFocus()
    ListView {
        id: list
        objectName: "trackList"
        anchors.fill: parent
        clip: true
        focus: true
        keyNavigationEnabled: true
        model: root.rows
        currentIndex: 1
        ScrollBar.vertical: ScrollBar {}
        delegate: ItemDelegate {
            id: row
            required property var modelData
            required property int index
            readonly property bool isTrack: modelData.type === "track"
            readonly property bool isSelected: isTrack && modelData.track.id === root.selectedId(modelData.kind)
            objectName: isTrack ? "track_" + modelData.kind + "_" + modelData.track.id : ""
            width: ListView.view.width
            height: modelData.type === "header" ? 40 : 48
            enabled: isTrack
            highlighted: ListView.isCurrentItem && isTrack
            onClicked: root.choose(modelData.kind, modelData.track)
            Keys.onReturnPressed: if (isTrack) root.choose(modelData.kind, modelData.track)
            Keys.onEnterPressed: if (isTrack) root.choose(modelData.kind, modelData.track)
            background: Rectangle {
                color: row.isSelected ? Qt.rgba(0.13, 0.59, 0.95, 0.25) : row.highlighted ? "#22ffffff" : "transparent"
                border.color: row.highlighted ? Material.primary : "transparent"
                border.width: 2
            }
            contentItem: RowLayout {
                spacing: 8
                Label {
                    Layout.fillWidth: true
                    text: row.isTrack ? root.label(row.modelData.kind, row.modelData.track) : row.modelData.text
                    color: row.modelData.type === "header" ? "#b0ffffff" : "white"
                    font.bold: row.modelData.type === "header" || row.isSelected
                    font.pixelSize: row.modelData.type === "header" ? 13 : 15
                    elide: Text.ElideRight
                }
                Icon { visible: row.isSelected; iconName: "check_circle"; color: Material.primary }
            }
        }
    }
}
