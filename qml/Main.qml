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

        // Only while neither the loading screen nor the game's background covers it: a covered
        // backdrop would still be drawn.
        Backdrop { anchors.fill: parent; visible: !backAnima.visible && !loadingScreen.visible }
        BackAnima { id: backAnima; anchors.fill: parent }
        Loader {
            id: mainScene
            anchors.fill: parent
            active: Bridge.mainLoading
            asynchronous: true
            sourceComponent: MainScene {}
        }
        LoadingScreen {
            id: loadingScreen
            anchors.fill: parent
            visible: !Bridge.mainReady
        }
    }
}
