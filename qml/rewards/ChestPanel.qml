import QtQuick
import Chestbound

// The chest area of the main panel: the token and star-token meters, then the three chest
// buttons (stored token chests, stored star chests, the royal chest bought with cristals).
// Every number and look comes from the chest panel component; presses go through the buttons.
Item {
    id: area
    implicitWidth: 300
    implicitHeight: 520

    readonly property var tokenText: Bridge.el("Chest_panel.token_t")
    readonly property var starText: Bridge.el("Chest_panel.star_token_t")
    readonly property var tokenBar: Bridge.el("Chest_panel.token_s")
    readonly property var starBar: Bridge.el("Chest_panel.star_token_s")

    component Meter: Item {
        id: meter
        property string icon: ""
        property var bar
        property var label
        property color light: Theme.gold
        property color deep: Theme.goldDeep
        height: 40
        Accessible.role: Accessible.ProgressBar
        property string wordKey: ""
        Accessible.name: Bridge.tr(wordKey, Bridge.lang) + " " + (meter.label.p.text || "")
        readonly property real fraction: {
            var p = bar.p
            var span = (p.max || 1) - (p.min || 0)
            return span > 0 ? Math.max(0, Math.min(1, ((p.value || 0) - (p.min || 0)) / span)) : 0
        }
        Rectangle {
            x: 22; y: 6
            width: parent.width - 22; height: 28
            radius: 14
            color: "#2a165f"
            border.color: Theme.outline
            border.width: 3
            Rectangle {
                x: 3; y: 3
                height: parent.height - 6
                width: Math.max(height, (parent.width - 6) * meter.fraction)
                visible: meter.fraction > 0
                radius: height / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(meter.light, 1.15) }
                    GradientStop { position: 1; color: meter.deep }
                }
                Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
                Rectangle {
                    x: 4; y: 2; width: parent.width - 8; height: parent.height * 0.4
                    radius: height / 2
                    color: "#55ffffff"
                }
            }
            GameText {
                anchors.centerIn: parent
                text: meter.label.p.text || ""
                font.pixelSize: 18
            }
        }
        Image {
            x: 0; y: -2
            width: 44; height: 44
            source: Bridge.art(meter.icon)
            sourceSize.width: 96; sourceSize.height: 96
            fillMode: Image.PreserveAspectFit
        }
    }

    // One chest button: its look says whether it can be used now.
    component ChestButton: Item {
        id: chest
        property int kind: 0
        property string op: ""
        property var look
        property var count            // stored chests, or null for the bought chest
        property bool marked: false   // the affordable marker of the bought chest
        property color light: Theme.cardTop
        property color deep: Theme.cardBottom
        readonly property bool usable: look.p.sprite === "Chest/button_ok"
        readonly property bool down: mouse.pressed && mouse.containsMouse
        // A chest that can be opened invites a tap for a few cycles when it becomes openable, when
        // its page shows and when the window comes back to the front, then holds a still frame
        // that still glows: at rest nothing is drawn.
        readonly property bool attract: usable && visible && Ambient.shown

        Item {
            anchors.fill: parent
            scale: chest.down ? 0.94 : 1
            Behavior on scale { NumberAnimation { duration: 80 } }

            Card {
                anchors.fill: parent
                light: chest.usable ? chest.light : Theme.grey
                deep: chest.usable ? chest.deep : Theme.greyDeep
                edge: chest.usable ? Theme.gold : "#b8b2d0"
            }
            // A warm glow behind a chest that can be opened.
            Image {
                anchors.centerIn: lid
                width: lid.width * 1.5; height: width
                source: Bridge.art("Fx/glow")
                // A soft light: decoded at its drawn size it looks the same, in half the memory or less.
                sourceSize: Theme.artSize(width, height)
                visible: chest.usable
                opacity: 0.8
                SequentialAnimation on opacity {
                    running: chest.attract && !Comfort.reducedMotion
                    loops: 3
                    NumberAnimation { to: 0.95; duration: 300; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 0.45; duration: 900; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 0.8; duration: 600; easing.type: Easing.InOutSine }
                }
            }
            Image {
                id: body
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                width: Math.min(parent.width * 0.86, parent.height - (chest.kind === 0 ? 52 : 66))
                height: width
                source: Bridge.art("Chest/Chest_" + chest.kind + "_body")
                sourceSize: Theme.artSize(width, height)
                opacity: chest.usable ? 1 : 0.55
            }
            Image {
                id: lid
                anchors.fill: body
                source: Bridge.art("Chest/Chest_" + chest.kind + "_lid")
                sourceSize: Theme.artSize(width, height)
                opacity: body.opacity
                transformOrigin: Item.Bottom
                // A chest waiting to be opened rattles its lid a few times.
                SequentialAnimation on rotation {
                    running: chest.attract && !Comfort.reducedMotion
                    loops: 3
                    PauseAnimation { duration: 1800 + chest.kind * 400 }
                    NumberAnimation { to: -4; duration: 70 }
                    NumberAnimation { to: 4; duration: 90 }
                    NumberAnimation { to: -2; duration: 80 }
                    NumberAnimation { to: 0; duration: 70 }
                }
            }
            // The name takes up to two lines, so that long names stay whole and readable.
            GameText {
                id: nameText
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                width: parent.width - 12
                height: chest.kind === 0 ? 40 : 44
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                lineHeight: 0.9
                text: Bridge.tr("Chest.Name_" + chest.kind, Bridge.lang)
                font.pixelSize: chest.kind === 0 ? 26 : 19
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
                color: chest.usable ? Theme.text : Theme.textSoft
            }
            // Stored chests: a round badge with the count.
            Rectangle {
                visible: chest.count !== null && chest.count !== undefined
                x: parent.width - width + 6; y: -8
                width: Math.max(40, countText.implicitWidth + 18); height: 40
                radius: 20
                color: chest.usable ? Theme.red : Theme.greyDeep
                border.color: Theme.outline
                border.width: 3
                GameText {
                    id: countText
                    anchors.centerIn: parent
                    text: chest.count ? (chest.count.p.text || "0") : ""
                    font.pixelSize: 20
                }
            }
            // The price of the bought chest.
            Rectangle {
                visible: chest.count === null || chest.count === undefined
                anchors.horizontalCenter: parent.horizontalCenter
                y: body.y + body.height - 20
                width: priceRow.implicitWidth + 20; height: 30
                radius: 15
                color: "#2a165f"
                border.color: Theme.outline
                border.width: 2
                Row {
                    id: priceRow
                    anchors.centerIn: parent
                    spacing: 4
                    Image {
                        width: 24; height: 24
                        anchors.verticalCenter: parent.verticalCenter
                        source: Bridge.art("Items/cristal")
                        sourceSize.width: 64; sourceSize.height: 64
                    }
                    GameText { objectName: "royal_price"; text: String(chest.look.p.price ?? ""); font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            // The marker: this chest can be bought now.
            Rectangle {
                visible: chest.marked
                x: parent.width - width + 6; y: -8
                width: 40; height: 40
                radius: 20
                color: Theme.green
                border.color: Theme.outline
                border.width: 3
                GameText { anchors.centerIn: parent; text: "!"; font.pixelSize: 24 }
                SequentialAnimation on scale {
                    running: (chest.marked && chest.attract) && !Comfort.reducedMotion
                    loops: 5
                    NumberAnimation { from: 1; to: 1.18; duration: 500; easing.type: Easing.OutQuad }
                    NumberAnimation { from: 1.18; to: 1; duration: 500; easing.type: Easing.InQuad }
                }
            }
        }
        Tappable {
            id: mouse
            anchors.fill: parent
            ringRadius: Theme.radius
            onActivated: Bridge.press(chest.op, [])
            spoken: nameText.text + ", " + (chest.count ? Bridge.tr("Access.Stored", Bridge.lang).arg(countText.text)
                                                        : Bridge.tr("Access.Cristals", Bridge.lang).arg(chest.look.p.price ?? ""))
        }
        // The odds of this chest, as they stand for the player now.
        GameButton {
            x: -8; y: -8
            width: 40; height: 40
            radius: 20
            label: "i"
            spoken: Bridge.tr("Odds.Button", Bridge.lang) + ", " + nameText.text
            labelSize: 22
            light: Theme.blue; deep: Theme.blueDeep
            op: "Odds_panel.Open"
            args: [chest.kind]
        }
    }

    // The meters, for the first session's hint that points at them.
    readonly property Item meters: meterColumn
    Column {
        id: meterColumn
        width: parent.width
        spacing: 8
        Meter {
            width: parent.width
            icon: "Items/token"
            wordKey: "Access.Tokens"
            bar: area.tokenBar
            label: area.tokenText
        }
        Meter {
            width: parent.width
            icon: "Items/star_token"
            wordKey: "Access.StarTokens"
            bar: area.starBar
            label: area.starText
            light: "#7fd8ff"; deep: Theme.blueDeep
        }
    }

    ChestButton {
        x: 0; y: 112
        width: parent.width; height: 228
        kind: 0
        op: "Chest_panel.Open_chest_1"
        look: Bridge.el("Chest_panel.chest_panel_1")
        count: Bridge.el("Chest_panel.count_chest_1")
        light: "#ffb347"; deep: "#d9581f"
    }
    ChestButton {
        x: 0; y: 356
        width: parent.width / 2 - 6; height: 164
        kind: 1
        op: "Chest_panel.Open_chest_2"
        look: Bridge.el("Chest_panel.chest_panel_2")
        count: Bridge.el("Chest_panel.count_chest_2")
        light: "#5fc4ff"; deep: "#2658c9"
    }
    ChestButton {
        x: parent.width / 2 + 6; y: 356
        width: parent.width / 2 - 6; height: 164
        kind: 2
        op: "Chest_panel.Open_chest_3"
        look: Bridge.el("Chest_panel.chest_panel_3")
        count: null
        marked: Bridge.el("Chest_panel.ok_chest_3").p.visible === true
        light: "#c26bff"; deep: "#6a23c2"
    }
}
