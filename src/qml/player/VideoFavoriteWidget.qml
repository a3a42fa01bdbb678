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
    property bool isFavorite: false
    visible: applies
    iconName: isFavorite ? "favorite" : "favorite_border"
    iconColor: isFavorite ? "#e53935" : "white"
    sideToolTip: isFavorite ? qsTrId("remove_from_favorites") : qsTrId("add_to_favorites")
    onClicked: if (applies) favorites.toggle(current)

    function check(item) {
        isFavorite = false
        if (item && (item.contentType === 0 || item.contentType === 1))
            favorites.checkFavorite(item)
    }
    FavoritesController {
        id: favorites
        onFavoriteAnswered: function(streamId, contentType, favorite) {
            if (root.current && root.current.id === streamId && root.current.contentType === contentType)
                root.isFavorite = favorite
        }
    }
    EventListener {
        event: "player_content_item"
        onReceived: function(item) { root.check(item) }
    }
    Component.onCompleted: check(current)
}
