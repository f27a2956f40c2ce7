import QtQuick
import Chestbound

// The match screen (the navigation hides the back button on this page). Its layout is made when a
// match first needs it: from the press on the play button, a tenth of a second before the game
// opens the panel, or at once when the panel opens without one. Until then it holds nothing, and
// it lets go of all of it (the rows of the play too) when the panel closes.
PanelBase {
    id: root
    field: "play_panel"
    property bool wanted: false
    onVisibleChanged: wanted = visible
    Connections {
        target: Bridge
        enabled: !root.wanted
        function onPressed(op) { if (op === "Play_panel.Check_start_game") root.wanted = true }
    }
    Loader {
        anchors.fill: parent
        active: root.wanted
        // On screen before it is whole: finished at once, so that the panel's first frame shows it.
        asynchronous: !root.visible
        source: "../matches/PlayScreen.qml"
    }
}
