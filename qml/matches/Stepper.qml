import QtQuick
import Chestbound

// How many matches the next play holds: minus, the count (with the ticket mark in the ticket
// modes), plus.
Row {
    spacing: 6
    GameButton {
        width: 56; height: 56
        op: "Play_panel.Minus_game"
        label: "−"
        spoken: Bridge.tr("Access.Fewer", Bridge.lang) + ", " + count.text
        labelSize: 30
        light: Theme.blue; deep: Theme.blueDeep
    }
    Item {
        width: 78; height: 56
        Row {
            anchors.centerIn: parent
            spacing: 2
            Image {
                visible: Bridge.el("Play_panel.icon_token").p.visible === true
                width: 30; height: 30
                anchors.verticalCenter: parent.verticalCenter
                source: Bridge.art("Items/ticket")
                sourceSize.width: 64; sourceSize.height: 64
            }
            GameText {
                id: count
                anchors.verticalCenter: parent.verticalCenter
                text: Bridge.el("Play_panel.game_count_t").p.text || ""
                color: Theme.gold
                font.pixelSize: 26
            }
        }
    }
    GameButton {
        width: 56; height: 56
        op: "Play_panel.Plus_game"
        label: "+"
        spoken: Bridge.tr("Access.More", Bridge.lang) + ", " + count.text
        labelSize: 30
        light: Theme.blue; deep: Theme.blueDeep
    }
}
