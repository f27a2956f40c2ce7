import QtQuick
import Chestbound

// The leaderboard: the top 100 as a scrolling list, the player's own line pinned below it.
Item {
    id: board
    readonly property var ownRank: Bridge.el("Rating_panel.n_hero")
    readonly property var ownName: Bridge.el("Rating_panel.name_t")
    readonly property var ownBooty: Bridge.el("Rating_panel.booty_t")
    readonly property var ownIcon: Bridge.el("Rating_panel.icon_hero")

    onVisibleChanged: if (visible) list.positionViewAtBeginning()

    ListView {
        id: list
        width: parent.width
        height: parent.height - own.height - 14
        clip: true
        model: 100
        spacing: 6
        boundsBehavior: Flickable.StopAtBounds
        delegate: Row {
            id: row
            readonly property var rankEl: Bridge.el("Rating_panel.n_player_" + index)
            readonly property var nameEl: Bridge.el("Rating_panel.name_player_" + index)
            readonly property var bootyEl: Bridge.el("Rating_panel.booty_player_" + index)
            readonly property var iconEl: Bridge.el("Rating_panel.icon_player_" + index)
            objectName: "row_" + index
            width: list.width
            height: 56
            spacing: 8
            Rectangle {
                width: 62; height: 48
                anchors.verticalCenter: parent.verticalCenter
                radius: 14
                border.color: Theme.outline
                border.width: 2
                color: index === 0 ? Theme.gold : index === 1 ? "#d8dcef" : index === 2 ? "#e39a5c" : "#40ffffff"
                GameText {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    text: row.rankEl.p.text || ""
                    font.pixelSize: 22
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                }
            }
            Image {
                width: 48; height: 48
                anchors.verticalCenter: parent.verticalCenter
                source: Bridge.art(row.iconEl.p.sprite || "")
                sourceSize.width: 96; sourceSize.height: 96
                fillMode: Image.PreserveAspectFit
            }
            GameText {
                width: row.width - 62 - 48 - 150 - 24
                anchors.verticalCenter: parent.verticalCenter
                text: row.nameEl.p.text || ""
                font.pixelSize: 21
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
            Row {
                width: 150
                anchors.verticalCenter: parent.verticalCenter
                layoutDirection: Qt.RightToLeft
                spacing: 4
                Image {
                    width: 34; height: 34
                    anchors.verticalCenter: parent.verticalCenter
                    source: Bridge.art("Items/booty")
                    sourceSize.width: 64; sourceSize.height: 64
                }
                GameText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.bootyEl.p.text || ""
                    font.pixelSize: 21
                    color: Theme.gold
                }
            }
        }
    }

    // The player's own line, apart from the top 100.
    Card {
        id: own
        objectName: "own_line"
        y: parent.height - height
        width: parent.width
        height: 80
        light: "#ffb347"; deep: "#e0602a"
        gloss: false
        Row {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 12
            spacing: 8
            Column {
                width: 84
                anchors.verticalCenter: parent.verticalCenter
                GameText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Bridge.tr("Rating.You", Bridge.lang)
                    font.pixelSize: 15
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                }
                GameText {
                    objectName: "n_hero"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: board.ownRank.p.text || ""
                    font.pixelSize: 22
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                }
            }
            Image {
                objectName: "icon_hero"
                width: 56; height: 56
                anchors.verticalCenter: parent.verticalCenter
                source: Bridge.art(board.ownIcon.p.sprite || "")
                sourceSize.width: 128; sourceSize.height: 128
                fillMode: Image.PreserveAspectFit
            }
            GameText {
                objectName: "name_t"
                width: parent.width - 84 - 56 - 140 - 24
                anchors.verticalCenter: parent.verticalCenter
                text: board.ownName.p.text || ""
                font.pixelSize: 22
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
            Row {
                width: 140
                anchors.verticalCenter: parent.verticalCenter
                layoutDirection: Qt.RightToLeft
                spacing: 4
                Image {
                    width: 36; height: 36
                    anchors.verticalCenter: parent.verticalCenter
                    source: Bridge.art("Items/booty")
                    sourceSize.width: 64; sourceSize.height: 64
                }
                GameText {
                    objectName: "booty_t"
                    anchors.verticalCenter: parent.verticalCenter
                    text: board.ownBooty.p.text || ""
                    font.pixelSize: 22
                }
            }
        }
    }
}
