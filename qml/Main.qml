import QtQuick
import QtQuick.Window
import Chestbound

// The window: a 540x960 portrait canvas scaled to fit, with bars around it when the window's
// shape differs. The loading screen lies over the main screen until the main screen is ready.
Window {
    id: win
    width: 432
    height: 768
    minimumWidth: 270
    minimumHeight: 480
    visible: true
    title: "Chestbound"
    color: "#0b0524"
    Binding { target: Theme; property: "artScale"; value: Math.ceil(canvas.scale * 8) / 8 }

    Shortcut {
        sequence: "F11"
        onActivated: win.visibility = win.visibility === Window.FullScreen ? Window.Windowed : Window.FullScreen
    }

    Item {
        id: canvas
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
        LoadingScreen {
            id: loadingScreen
            anchors.fill: parent
            visible: !Bridge.mainReady || backAnima.status !== Loader.Ready
        }
        property bool drawn: false
        Connections {
            target: win
            function onFrameSwapped() { if (!canvas.drawn) canvas.drawn = true }
        }
    }
}
