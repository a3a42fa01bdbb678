import QtQuick
import QtQuick.Controls
import Orvina
import Orvina.Core
import Orvina.Library
import Orvina.Player

// The favourite heart of live channels and films; episodes and other items show none.
PlayerButton {
    id: root
    objectName: "favoriteButton"
    readonly property var current: PlayerState.currentContent
    readonly property bool applies: current !== undefined && current !== null
                                    && (current.contentType === 0 || current.contentType === 1)
    readonly property bool isFavorite: favorites.watchedFavorite
    visible: applies
    iconName: isFavorite ? "favorite" : "favorite_border"
    iconColor: isFavorite ? "#e53935" : "white"
    sideToolTip: isFavorite ? qsTrId("remove_from_favorites") : qsTrId("add_to_favorites")
    onClicked: if (applies) favorites.toggleWatched()

    function check(item) {
        favorites.watch(item && (item.contentType === 0 || item.contentType === 1) ? item : null)
    }
    FavoritesController { id: favorites }
    EventListener {
        event: "player_content_item"
        onReceived: function(item) { root.check(item) }
    }
    Component.onCompleted: check(current)
}
