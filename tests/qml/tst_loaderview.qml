import QtQuick
import QtTest
import Orvina

Item {
    id: root
    width: 600
    height: 900

    Component {
        id: viewComponent
        CatalogueLoaderView { anchors.fill: parent }
    }

    TestCase {
        name: "CatalogueLoaderView"
        when: windowShown

        function test_stepMarksAndProgressTarget() {
            const view = createTemporaryObject(viewComponent, root, { currentStep: 2 })
            compare(view.target, 0.6)
            const marks = findChild(view, "stepMarks")
            // Marks up to the current step use the accent colour; the current one is wide.
            tryCompare(marks.children[2], "width", 32)
            compare(marks.children[1].width, 8)
            tryVerify(function() { return Qt.colorEqual(marks.children[1].color, "#00D4FF") })
            verify(!Qt.colorEqual(marks.children[3].color, "#00D4FF"))
            // The controller moves linearly to 0.6 (1.8 s); the bar shows it through ease-in-out,
            // which is past the middle of the curve here, and a truncated percentage.
            tryCompare(view, "controllerValue", 0.6, 4000)
            verify(view.shownProgress > 0.6 && view.shownProgress < 0.75, view.shownProgress)
            compare(findChild(view, "percentText").text, Math.floor(view.shownProgress * 100) + "%")
        }

        function test_finishedFillsTheBarAndErrorPanel() {
            const view = createTemporaryObject(viewComponent, root, { currentStep: 4, finished: true })
            compare(view.target, 1.0)
            verify(!findChild(view, "errorPanel").visible)
            view.failed = true
            view.errorText = "Could not get movies"
            verify(findChild(view, "errorPanel").visible)
            compare(findChild(view, "errorText").text, "Could not get movies")
            compare(findChild(view, "slogan").text, "Plataforma exclusiva de Orvina")
        }
    }
}
