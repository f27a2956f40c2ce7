import QtQuick
import QtQuick.Window
import Chestbound

// The window: a 540x960 portrait canvas scaled to fit, with bars around it when the window's
// shape differs. The loading screen lies over the main screen until the main screen is ready.
// On a phone's screen (set by the app before the window opens) it takes the whole screen, with no
// title bar.
Window {
    id: win
    property bool wholeScreen: false
    width: 432
    height: 768
    // Below this the game's words are too small to read; a phone turned on its side is shorter than
    // that, and there the screen's size wins.
    minimumWidth: wholeScreen ? 0 : 320
    minimumHeight: wholeScreen ? 0 : 568
    visible: true
    flags: wholeScreen ? Qt.Window | Qt.FramelessWindowHint : Qt.Window
    visibility: wholeScreen ? Window.FullScreen : Window.AutomaticVisibility
    title: "Chestbound"
    color: "#0b0524"
    Binding { target: Theme; property: "artScale"; value: Math.ceil(canvas.scale * 8) / 8 }
    // Where the on-screen keyboard begins, in canvas pixels (the canvas is scaled about its centre).
    property real keyboardTop: {
        const r = Qt.inputMethod.keyboardRectangle
        if (!Qt.inputMethod.visible || r.height <= 0) return Theme.canvasHeight
        const top = canvas.y + canvas.height * (1 - canvas.scale) / 2
        return Math.max(0, Math.min(Theme.canvasHeight, (r.y - top) / canvas.scale))
    }
    Binding { target: Theme; property: "keyboardTop"; value: win.keyboardTop }
    Binding {
        target: Theme; property: "pixelScale"
        value: {
            // Only at one device pixel per window pixel: at other ratios a cached picture was seen
            // to smooth some edges differently from the window.
            if (Screen.devicePixelRatio !== 1) return 0
            const s = canvas.scale
            const px = [canvas.x + canvas.width * (1 - s) / 2, canvas.y + canvas.height * (1 - s) / 2,
                        canvas.width * s, canvas.height * s]
            return px.every(v => Math.abs(v - Math.round(v)) < 0.01) ? s : 0
        }
    }

    Shortcut {
        sequence: "F11"
        onActivated: {
            const leaving = win.visibility === Window.FullScreen
            // Back in a window: with its title bar, to move it by.
            if (leaving) win.flags = Qt.Window
            win.visibility = leaving ? Window.Windowed : Window.FullScreen
        }
    }

    Item {
        id: canvas
        objectName: "canvas"
        width: Theme.canvasWidth
        height: Theme.canvasHeight
        anchors.centerIn: parent
        scale: Math.min(win.width / width, win.height / height)
        clip: true

        // The game's background and the main screen are built in the background once the loading
        // screen's first frame is out: nothing of them is on that frame. They are named by file,
        // so that even their types (and the modules they import) are read only then.
        Loader {
            id: backAnima
            // Once the main scene is there, under its panels: inside the part of it that is drawn
            // from a cached picture at rest.
            parent: mainScene.item ? mainScene.item.backdropHost : canvas
            z: -1
            anchors.fill: parent
            active: canvas.drawn
            asynchronous: true
            source: "rewards/BackAnima.qml"
        }
        Loader {
            id: mainScene
            anchors.fill: parent
            active: Bridge.mainLoading && canvas.drawn
            asynchronous: true
            source: "MainScene.qml"
        }
        // Built with the window (it is the first frame) and let go for good once the main screen
        // has taken its place: nothing of it shows again.
        Loader {
            id: loadingScreen
            anchors.fill: parent
            active: !Bridge.mainReady || backAnima.status !== Loader.Ready
            sourceComponent: LoadingScreen {}
        }
        property bool drawn: false
        Connections {
            target: win
            function onFrameSwapped() { if (!canvas.drawn) canvas.drawn = true }
        }
    }
}
