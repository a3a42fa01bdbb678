pragma Singleton
import QtQuick
import QtQuick.Controls

// The one navigation stack of the window; screens move through it by file path below the module.
QtObject {
    property StackView stack

    function url(path) { return Qt.resolvedUrl("../" + path) }
    function push(path, properties) { return stack.push(url(path), properties || {}) }
    // Replaces the top screen (for the start-up screen, its routed content too).
    function replaceTop(path, properties) { return stack.replace(url(path), properties || {}) }
    // Replaces every screen: nothing to go back to.
    function replaceAll(path, properties) { return stack.replace(null, url(path), properties || {}) }
    function pop() { if (stack.depth > 1) stack.pop() }
}
