pragma Singleton
import QtQuick
import QtQuick.Controls

// The one navigation stack of the window; screens move through it by file path below the module.
// A move asked for while a transition runs waits for it: StackView refuses changes mid-transition.
QtObject {
    property StackView stack

    function url(path) { return Qt.resolvedUrl("../" + path) }
    function whenIdle(move) {
        // Later, never inside the caller: a screen may ask to move on while it is still being created.
        Qt.callLater(function() {
            if (!stack.busy) {
                move()
                return
            }
            const retry = function() {
                if (stack.busy)
                    return
                stack.busyChanged.disconnect(retry)
                move()
            }
            stack.busyChanged.connect(retry)
        })
    }
    function push(path, properties) { whenIdle(() => stack.push(url(path), properties || {})) }
    // Replaces the top screen (for the start-up screen, its routed content too). A player never takes
    // a page's place: it goes on top, so leaving it returns to the page it was started from (a film's
    // page, not the grid below it).
    function replaceTop(path, properties) {
        if (path.startsWith("player/"))
            pushImmediate(path, properties)
        else
            whenIdle(() => stack.replace(url(path), properties || {}))
    }
    // Replaces every screen: nothing to go back to.
    function replaceAll(path, properties) { whenIdle(() => stack.replace(null, url(path), properties || {})) }
    function pop() { whenIdle(() => { if (stack.depth > 1) stack.pop() }) }
    // Without the page animation: playback starts at once instead of sharing the first frames with it.
    function pushImmediate(path, properties) {
        whenIdle(() => stack.push(url(path), properties || {}, StackView.Immediate))
    }
    // Opens what a card, a row or a history entry stands for (see ContentNavigation::toVariant). The
    // playback routes carry the request made in C++; it goes to the player as it is.
    function openContent(decision) {
        if (!decision || !decision.route)
            return
        switch (decision.route) {
        case "liveStream":
            pushImmediate("player/LiveStreamScreen.qml", { request: decision.request })
            break
        case "m3uPlayer":
            pushImmediate("player/M3uPlayerScreen.qml", { request: decision.request })
            break
        case "movie":
            // The page reads the film's whole category itself, the player's queue.
            push("detail/MovieScreen.qml", { item: decision.item })
            break
        case "series":
            push("detail/SeriesScreen.qml", { item: decision.item })
            break
        case "episode":
            // Every episode of the series is the queue; the player starts at the chosen one.
            pushImmediate("player/EpisodeScreen.qml", { request: decision.request })
            break
        }
    }
}
