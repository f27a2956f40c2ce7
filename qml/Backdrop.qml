import QtQuick
import Chestbound

// The deep violet sky behind everything, with slow light beams and twinkling stars. Both move
// with the ambient clock only: still while the window rests, hidden or out of focus.
Item {
    id: backdrop
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.bgTop }
            GradientStop { position: 0.55; color: "#26106a" }
            GradientStop { position: 1; color: Theme.bgBottom }
        }
    }
    // The beams are built after the window's first frame, which they would only delay, and fade in;
    // named by file, so that the shapes module is read only then.
    property bool drawn: false
    Connections {
        target: backdrop.Window.window
        function onFrameSwapped() { if (!backdrop.drawn) backdrop.drawn = true }
    }
    Loader {
        id: beams
        width: 1400; height: 1400
        x: parent.width / 2 - width / 2
        y: 360 - height / 2
        active: backdrop.drawn
        asynchronous: true
        opacity: status === Loader.Ready ? 0.16 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        // One turn in two minutes.
        rotation: backdrop.visible ? (Ambient.time * 3) % 360 : 0
        source: "BackdropBeams.qml"
    }
    Repeater {
        model: [[60, 180, 5], [470, 120, 4], [420, 420, 3], [90, 560, 4], [500, 700, 5], [40, 860, 3], [270, 60, 3]]
        Rectangle {
            x: modelData[0]; y: modelData[1]
            width: modelData[2] * 2; height: width
            radius: width / 2
            color: "#fff3c4"
            // From dim to bright and back, each star at its own pace.
            readonly property real period: 2 * (1.4 + index * 0.23)
            opacity: backdrop.visible ? 0.525 - 0.375 * Math.cos(2 * Math.PI * Ambient.time / period) : 0.15
        }
    }
}
