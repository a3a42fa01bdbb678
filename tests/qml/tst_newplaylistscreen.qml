import QtQuick
import QtQuick.Controls
import QtTest
import Orvina
import Orvina.Playlists

Item {
    id: root
    width: 800
    height: 900

    Component {
        id: screenComponent
        NewXtreamCodePlaylistScreen {
            anchors.fill: parent
            controller: PlaylistController {}
        }
    }

    TestCase {
        name: "NewXtreamCodePlaylistScreen"
        when: windowShown

        function makeScreen() {
            const screen = createTemporaryObject(screenComponent, root)
            verify(screen)
            return screen
        }
        function field(screen, name) { return findChild(screen, name) }
        function setText(screen, name, text) { field(screen, name).text = text }
        function fieldError(screen, name) { return findChild(field(screen, name), "fieldError") }

        function test_fieldChecks_data() {
            return [
                { tag: "all empty", name: "", user: "", pass: "",
                  nameErr: "Playlist name is required", userErr: "Username is required", passErr: "Password is required" },
                { tag: "too short", name: " a ", user: "ab", pass: "ab",
                  nameErr: "Playlist should at least 2 character", userErr: "Username should at least 3 character",
                  passErr: "Password should at least 3 character" },
                { tag: "spaces only", name: "   ", user: "   ", pass: "   ",
                  nameErr: "Playlist name is required", userErr: "Username is required", passErr: "Password is required" },
                { tag: "minimums, password counted untrimmed", name: "ab", user: "abc", pass: " ab",
                  nameErr: "", userErr: "", passErr: "" },
            ]
        }
        function test_fieldChecks(data) {
            const screen = makeScreen()
            setText(screen, "playlistNameField", data.name)
            setText(screen, "usernameField", data.user)
            setText(screen, "passwordField", data.pass)
            screen.validated = true
            compare(fieldError(screen, "playlistNameField").text, data.nameErr)
            compare(fieldError(screen, "usernameField").text, data.userErr)
            compare(fieldError(screen, "passwordField").text, data.passErr)
        }

        function test_saveButtonStates() {
            const screen = makeScreen()
            const save = findChild(screen, "saveButton")
            verify(!save.enabled)                      // nothing filled
            setText(screen, "playlistNameField", "My list")
            setText(screen, "usernameField", "demo")
            verify(!save.enabled)                      // password missing
            setText(screen, "passwordField", "   ")
            verify(!save.enabled)                      // spaces only do not fill a field
            setText(screen, "passwordField", "secret")
            verify(save.enabled)
            compare(save.text, "Save Playlist")
        }

        function test_errorCardShowsControllerMessage() {
            const screen = makeScreen()
            const card = findChild(screen, "errorCard")
            verify(!card.visible)
            screen.controller.setError("Could not get a response from your IPTV provider, please check your information")
            verify(card.visible)
            compare(findChild(screen, "errorCardMessage").text,
                    "Could not get a response from your IPTV provider, please check your information")
        }

        function test_passwordVisibilityToggle() {
            const screen = makeScreen()
            const input = field(screen, "passwordField").field
            compare(input.echoMode, TextInput.Password)
            mouseClick(findChild(field(screen, "passwordField"), "togglePasswordButton"))
            compare(input.echoMode, TextInput.Normal)
        }

        function test_tabMovesThroughTheForm() {
            const screen = makeScreen()
            const name = field(screen, "playlistNameField").field
            name.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(field(screen, "usernameField").field.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(field(screen, "passwordField").field.activeFocus)
        }
    }
}
