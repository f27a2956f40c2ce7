import QtQuick
import Chestbound

// One result row: the outcome and the value on top, then the match's lines two by two: the
// player's own line among the generated players, at its place in the place modes.
Item {
    id: row
    objectName: "result_row_" + number
    property int list: 1
    property int number: 0
    readonly property string base: "Hero_game_result_" + list + "_" + number
    readonly property var rowEl: Bridge.el(base + ".row")
    readonly property var resultT: Bridge.el(base + ".result_t")
    readonly property var valueT: Bridge.el(base + ".booty_add_t")
    readonly property int shown: rowEl.p.shown !== undefined ? rowEl.p.shown : (rowEl.p.players || 0)
    readonly property int place: rowEl.p.place || 0
    readonly property int lines: shown + 1
    readonly property real lineWidth: (width - 30) / 2
    height: 46 + Math.ceil(lines / 2) * 36 + 8

    Card {
        anchors.fill: parent
        radius: 16
        gloss: false
        light: row.rowEl.p.win === true ? "#4530a8" : "#3a2578"
        deep: "#221452"
    }
    GameText {
        x: 14; y: 8
        width: row.width - 110
        text: row.resultT.p.text || ""
        color: row.resultT.p.color || Theme.text
        font.pixelSize: 19
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 6
        spacing: 4
        Image {
            width: 28; height: 28
            anchors.verticalCenter: parent.verticalCenter
            source: Bridge.art(row.list >= 3 ? "Items/token" : "Items/booty")
            sourceSize.width: 64; sourceSize.height: 64
        }
        GameText {
            anchors.verticalCenter: parent.verticalCenter
            text: row.valueT.p.text || ""
            color: (row.valueT.p.text || "").charAt(0) === "-" ? Theme.red : Theme.gold
            font.pixelSize: 20
        }
    }
    Grid {
        x: 10; y: 42
        columns: 2
        rows: Math.ceil(row.lines / 2)
        flow: Grid.TopToBottom
        columnSpacing: 10
        rowSpacing: 4
        Repeater {
            model: row.lines
            delegate: Item {
                id: line
                readonly property bool own: index === row.place
                readonly property string who: row.base + "_p" + (index < row.place ? index : index - 1)
                readonly property var icon: Bridge.el(own ? row.base + ".hero_i" : who + ".icon_players")
                readonly property var name: Bridge.el(own ? row.base + ".name_t" : who + ".name_players_t")
                readonly property var level: Bridge.el(own ? row.base + ".power_lv_t" : who + ".lv_players_t")
                readonly property var booty: Bridge.el(own ? row.base + ".booty_t" : who + ".booty_players_t")
                width: row.lineWidth
                height: 32
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: line.own ? "#66ffc93c" : "#40140a3a"
                    border.color: line.own ? Theme.gold : "transparent"
                    border.width: 2
                }
                Image {
                    x: 3; y: 2
                    width: 28; height: 28
                    source: Bridge.art(line.icon.p.sprite || "")
                    sourceSize.width: 64; sourceSize.height: 64
                }
                Rectangle {
                    x: 34; y: 6
                    width: 20; height: 20
                    radius: 10
                    color: "#2a165f"
                    border.color: Theme.outline
                    border.width: 2
                    GameText {
                        anchors.centerIn: parent
                        text: line.level.p.text || ""
                        font.pixelSize: 12
                    }
                }
                // The player's own line says it is theirs.
                GameText {
                    x: 58
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 58 - figure.width - 8
                    text: line.own ? Bridge.tr("Play.You", Bridge.lang) : (line.name.p.text || "")
                    color: line.own ? Theme.gold : (line.name.p.color || Theme.text)
                    font.pixelSize: 15
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
                // Each player's hero booty, with the booty mark: a standing, not the match's score.
                Row {
                    id: figure
                    objectName: line.own ? "own_booty" : ""
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Accessible.name: line.own ? Bridge.tr("Play.YourBooty", Bridge.lang) + " " + (line.booty.p.text || "") : ""
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16; height: 16
                        source: Bridge.art("Items/booty")
                        sourceSize.width: 32; sourceSize.height: 32
                    }
                    GameText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: line.booty.p.text || ""
                        color: Theme.gold
                        font.pixelSize: 14
                    }
                }
            }
        }
    }
}
