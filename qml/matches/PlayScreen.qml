import QtQuick
import Chestbound

// The play screen: the mode and the match count on top, the result or "playing", the totals, the
// active hero's card, the rows of the play and the exit, shown once the tokens have counted up.
// The rows come in one by one while the matches run; nothing moves once the play has ended.
Item {
    id: screen
    anchors.fill: parent

    readonly property var playPart: Bridge.el("Play_panel.play_panel")
    readonly property var resultPart: Bridge.el("Play_panel.result_panel")
    readonly property var exitB: Bridge.el("Play_panel.exit_b")
    readonly property var starEl: Bridge.el("Play_panel.star")
    readonly property var doublerEl: Bridge.el("Play_panel.token_x2")
    readonly property var ticketMark: Bridge.el("Play_panel.icon_token")
    readonly property var resultT: Bridge.el("Play_panel.result_game_t")
    readonly property bool playing: playPart.p.visible === true
    // The mode of the play: the one whose picture element is shown.
    readonly property int mode: {
        for (var i = 0; i < 12; ++i)
            if (Bridge.el("Play_panel.icon_mass_1_" + i).p.visible === true) return i
        return 0
    }
    readonly property var lists: [Bridge.el("Play_panel.result_game_mass_1"), Bridge.el("Play_panel.result_game_mass_2"),
                                  Bridge.el("Play_panel.result_game_mass_3"), Bridge.el("Play_panel.result_game_mass_4")]
    readonly property int list: lists[1].p.visible === true ? 2 : lists[2].p.visible === true ? 3
                                : lists[3].p.visible === true ? 4 : 1
    readonly property int count: lists[list - 1].p.count || 0
    // Rows shown so far: they follow the play while it runs, all of them once it has ended.
    property int revealed: 0
    onCountChanged: revealed = playing ? 0 : count
    Timer {
        running: screen.visible && screen.playing && screen.revealed < screen.count
        interval: Math.max(60, Math.min(400, 2400 / Math.max(1, screen.count)))
        repeat: true
        onTriggered: screen.revealed++
    }

    // A whole number with its thousands apart, in the way of the language: 999,880 or 999 880.
    function grouped(digits) {
        if (!/^-?[0-9]+$/.test(digits)) return digits
        var mark = ({ "English": ",", "ChineseTr": ",", "ChineseUp": ",", "Spanish": ".", "Italian": ".",
                      "German": ".", "Portuguese": ".", "French": "\u202f", "Russian": "\u00a0" })[Bridge.lang] || ","
        var out = ""
        for (var k = 0; k < digits.length; ++k) {
            var left = digits.length - k
            out += digits[k]
            if (left > 1 && (left - 1) % 3 === 0 && digits[k] !== "-") out += mark
        }
        return out
    }

    // Once the play has ended the list opens on its first match.
    onPlayingChanged: {
        if (playing) return
        revealed = count
        Qt.callLater(function() { rows.positionViewAtBeginning() })
    }

    // The mode and the match count.
    Card {
        id: head
        x: 18; y: 18
        width: parent.width - 36; height: 132
        ModePicture {
            x: 14; y: 12
            width: 108; height: 108
            mode: screen.mode
        }
        GameText {
            x: 136; y: 18
            width: parent.width - 150
            text: Bridge.el("Event_chose_panel.name_event_t").p.text || ""
            font.pixelSize: 26
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
        }
        Row {
            x: 136; y: 60
            spacing: 8
            Image {
                visible: screen.ticketMark.p.visible === true
                width: 34; height: 34
                source: Bridge.art("Items/ticket")
                sourceSize.width: 64; sourceSize.height: 64
            }
            GameText {
                anchors.verticalCenter: parent.verticalCenter
                text: Bridge.el("Play_panel.game_count_t").p.text || ""
                color: Theme.gold
                font.pixelSize: 26
            }
        }
        GameText {
            x: 136; y: 98
            width: parent.width - 150
            text: Bridge.tr("Play.Countdown", Bridge.lang).replace("{0}", screen.grouped(Bridge.el("Play_panel.game_max_count_t").p.text || ""))
            color: Theme.textSoft
            font.pixelSize: 15
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
    }

    // "Playing", then the overall result.
    Ribbon {
        id: banner
        anchors.horizontalCenter: parent.horizontalCenter
        y: head.y + head.height + 10
        width: Math.min(parent.width - 60, Math.max(240, implicitWidth))
        text: screen.playing ? Bridge.tr("Play.Playing", Bridge.lang) : (screen.resultT.p.text || "")
    }

    // The totals of the play.
    Card {
        id: totals
        x: 18; y: banner.y + 62
        width: parent.width - 36; height: 84
        light: "#4a2fb8"; deep: "#2a1874"
        Row {
            anchors.centerIn: parent
            spacing: 4
            Total { objectName: "total_booty"; icon: "Items/booty"; labelKey: "Play.Booty"; value: Bridge.el("Play_panel.booty_t").p.text || "" }
            Total { objectName: "total_tokens"; icon: "Items/token"; labelKey: "Play.Tokens"; value: Bridge.el("Play_panel.token_t").p.text || "" }
            Total { objectName: "total_star_tokens"; icon: "Items/star_token"; labelKey: "Play.StarTokens"; value: Bridge.el("Play_panel.token_star__t").p.text || "" }
            Total {
                objectName: "total_stars"
                visible: screen.starEl.p.visible === true
                icon: "Items/star"; labelKey: "Play.Stars"; value: Bridge.el("Play_panel.star_t").p.text || ""
            }
            Total {
                visible: screen.doublerEl.p.visible === true
                icon: "Items/token_x2"; labelKey: "Play.Doubler"; value: Bridge.el("Play_panel.token_x2_t").p.text || ""
            }
        }
    }

    // The active hero, whose booty moves to its new value after the play.
    HeroResultCard {
        id: hero
        visible: screen.resultPart.p.visible === true
        x: 18; y: totals.y + totals.height + 10
        width: parent.width - 36; height: 74
    }

    ListView {
        id: rows
        objectName: "play_rows"
        x: 18; y: hero.visible ? hero.y + hero.height + 10 : hero.y
        width: parent.width - 36
        height: exit.y - y - 12
        clip: true
        spacing: 8
        model: screen.revealed
        boundsBehavior: Flickable.StopAtBounds
        // Rows stay made beyond the view: a play holds at most 30, and scrolling back stays smooth.
        cacheBuffer: 2400
        delegate: ResultRow {
            width: rows.width
            list: screen.list
            number: index
        }
        onCountChanged: if (screen.playing) positionViewAtEnd()
    }

    GameButton {
        id: exit
        objectName: "exit_b"
        visible: screen.exitB.p.visible === true
        anchors.horizontalCenter: parent.horizontalCenter
        // Above the ad banner's strip while one shows along the bottom.
        y: parent.height - height - (Bridge.el("House_ads.banner").p.visible === true ? 56 : 18)
        width: 260; height: 70
        op: "Play_panel.Close_panel"
        label: Bridge.tr("Page.Exit", Bridge.lang)
        light: Theme.green; deep: Theme.greenDeep
    }

    // One total: its picture and figure, and under them what the figure counts.
    component Total: Item {
        property string icon: ""
        property string labelKey: ""
        property string value: ""
        width: 96; height: 70
        Image {
            x: 2; y: 0
            width: 40; height: 40
            source: Bridge.art(parent.icon)
            sourceSize.width: 96; sourceSize.height: 96
        }
        GameText {
            x: 44; y: 0
            height: 40
            verticalAlignment: Text.AlignVCenter
            width: parent.width - 46
            text: parent.value
            color: parent.value.charAt(0) === "-" ? Theme.red : Theme.text
            font.pixelSize: 20
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
        GameText {
            y: 40
            width: parent.width; height: 30
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            lineHeight: 0.85
            text: Bridge.tr(parent.labelKey, Bridge.lang)
            color: Theme.textSoft
            font.pixelSize: 13
            fontSizeMode: Text.Fit
            minimumPixelSize: 9
        }
    }
}
