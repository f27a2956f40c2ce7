import QtQuick
import Chestbound

// The player's icon and name on the main panel, in the corner beside the counters.
Item {
    id: badge
    width: 84
    height: 86
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: 60; height: 60
        source: Bridge.art(Bridge.el("Statistics_panel.icon_main").p.sprite || "")
        sourceSize.width: 128; sourceSize.height: 128
    }
    GameText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        width: badge.width
        horizontalAlignment: Text.AlignHCenter
        text: Bridge.el("Statistics_panel.name_main").p.text || ""
        font.pixelSize: 15
    }
}
