import QtQuick
import Chestbound

// The active hero on the play screen: portrait, name, rank and the booty that counts to its new
// value after the play.
Card {
    id: card
    light: "#5b3fd0"; deep: "#33208a"
    readonly property var bar: Bridge.el("Hero_game_info.slider_rank")
    readonly property real fraction: {
        var p = bar.p
        var span = (p.max || 1) - (p.min || 0)
        return span > 0 ? Math.max(0, Math.min(1, ((p.value || 0) - (p.min || 0)) / span)) : 0
    }
    Image {
        x: 8; y: 5
        width: 64; height: 64
        source: Bridge.art(Bridge.el("Hero_game_info.hero_tr").p.sprite || "")
        sourceSize.width: 128; sourceSize.height: 128
        fillMode: Image.PreserveAspectFit
    }
    GameText {
        x: 80; y: 8
        width: parent.width - 150
        text: Bridge.el("Hero_game_info.name_t").p.text || ""
        font.pixelSize: 20
    }
    Rectangle {
        x: 80; y: 40
        width: parent.width - 150; height: 24
        radius: 12
        color: "#2a165f"
        border.color: Theme.outline
        border.width: 3
        Rectangle {
            x: 3; y: 3
            height: parent.height - 6
            width: Math.max(height, (parent.width - 6) * card.fraction)
            visible: card.fraction > 0
            radius: height / 2
            color: Theme.gold
        }
        GameText {
            anchors.centerIn: parent
            text: Bridge.el("Hero_game_info.booty_t").p.text || ""
            font.pixelSize: 15
        }
    }
    Image {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 56; height: 56
        source: Bridge.art(Bridge.el("Hero_game_info.rank_icon").p.sprite || "")
        sourceSize.width: 128; sourceSize.height: 128
    }
}
