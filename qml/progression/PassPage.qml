import QtQuick
import Chestbound

// The pass: the level and its points on top with the offer to unlock the gold row, then one line a
// level with the free reward on the left and the gold reward on the right, the two tracks filling
// as levels pass and the offer to buy the next level where the player stands.
Item {
    id: pass
    property bool shown: false
    anchors.fill: parent

    readonly property var nodes: Bridge.el("Pass_panel.reward_mass")
    readonly property var bar: Bridge.el("Pass_panel.slider_2")
    readonly property var offer: Bridge.el("Pass_panel.buy_lv")
    readonly property bool bought: Bridge.el("Pass_panel.buy_pass").p.visible === true
    readonly property int levels: Bridge.el("Pass_panel.line_active_mass").p.count || 70
    readonly property int rowHeight: 124
    // Node number of each level, one map a row: {level: n}.
    property var freeAt: ({})
    property var paidAt: ({})

    function mapNodes() {
        var f = {}, p = {}
        for (var n = 0; n < (nodes.p.count || 0); ++n) {
            var icon = Bridge.el("Pass_reward.icon_" + n).p
            if (icon.paid === true) p[icon.level] = n
            else f[icon.level] = n
        }
        freeAt = f
        paidAt = p
    }
    Component.onCompleted: mapNodes()
    onShownChanged: {
        if (!shown) return
        mapNodes()
        // The scroll bar's value runs its "step" a level: bring that line to the middle.
        Qt.callLater(function() {
            var bar = Bridge.el("Pass_panel.scrollbar").p
            var at = bar.step > 0 ? Math.round((bar.value || 0) / bar.step) : 0
            list.positionViewAtIndex(Math.max(0, Math.min(pass.levels, at)), ListView.Center)
        })
    }

    component NodeCard: Item {
        id: card
        property int n: -1
        property bool paid: false
        readonly property var icon: Bridge.el("Pass_reward.icon_" + n)
        readonly property var look: Bridge.el("Pass_reward.panel_" + n)
        readonly property bool claimed: Bridge.el("Pass_reward.add_" + n).p.visible === true
        readonly property bool locked: Bridge.el("Pass_reward.block_" + n).p.visible === true
        readonly property bool ready: look.p.ready === true
        visible: n >= 0
        objectName: n >= 0 ? "pass_node_" + n : ""
        scale: tap.pressed ? 0.94 : 1

        Card {
            anchors.fill: parent
            radius: 18
            light: card.claimed ? Theme.grey : (card.paid ? "#ffcf4a" : "#58b8ff")
            deep: card.claimed ? Theme.greyDeep : (card.paid ? "#d9841c" : "#2a62d0")
            edge: card.ready ? "#ffffff" : Theme.cardEdge
        }
        Image {
            anchors.centerIn: parent
            width: parent.width * 1.25; height: width
            source: Bridge.art("Fx/glow")
            sourceSize.width: 256; sourceSize.height: 256
            visible: card.ready
            opacity: 0.55
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: parent.height - 36; height: width
            source: Bridge.art(card.icon.p.sprite || "")
            sourceSize.width: 160; sourceSize.height: 160
            fillMode: Image.PreserveAspectFit
            opacity: card.claimed ? 0.6 : 1
        }
        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            width: parent.width - 10
            horizontalAlignment: Text.AlignHCenter
            text: card.icon.p.amount || ""
            font.pixelSize: 20
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
        }
        // A reward a tap grants now says so, as the road's nodes do.
        Rectangle {
            objectName: card.ready ? "pass_claim_" + card.n : ""
            visible: card.ready
            anchors.horizontalCenter: parent.horizontalCenter
            y: -8
            width: Math.min(parent.width + 8, claimWord.implicitWidth + 20); height: 30
            radius: 15
            color: Theme.green
            border.color: Theme.outline
            border.width: 2
            GameText {
                id: claimWord
                anchors.centerIn: parent
                width: Math.min(implicitWidth, card.width - 4)
                horizontalAlignment: Text.AlignHCenter
                text: Bridge.tr("Road.Claim", Bridge.lang)
                font.pixelSize: 17
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
            }
        }
        Rectangle {
            visible: card.claimed
            x: parent.width - width + 6; y: -6
            width: 36; height: 36
            radius: 18
            color: Theme.green
            border.color: Theme.outline
            border.width: 3
            GameText { anchors.centerIn: parent; text: "✓"; font.pixelSize: 22 }
        }
        // The gold row's lock while the pass is not bought.
        Rectangle {
            visible: card.locked
            anchors.fill: parent
            radius: 18
            color: "#88140a3a"
            Rectangle {
                anchors.centerIn: parent
                width: 44; height: 44
                radius: 22
                color: Theme.greyDeep
                border.color: Theme.outline
                border.width: 3
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 9; width: 16; height: 15
                    radius: 7
                    color: "transparent"
                    border.color: "#ffffff"; border.width: 3
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 19; width: 22; height: 15
                    radius: 3
                    color: "#ffffff"
                }
            }
        }
        Tappable {
            id: tap
            anchors.fill: parent
            enabled: card.n >= 0
            op: "Pass_reward.Add_reward"
            args: [card.n]
            spoken: (card.paid ? Bridge.tr("Pass.Paid", Bridge.lang) : Bridge.tr("Pass.Free", Bridge.lang)) + ", "
                    + (card.icon.p.amount || "") + ", "
                    + Bridge.tr(card.claimed ? "Access.Claimed" : card.locked ? "Access.Locked" : card.ready ? "Road.Claim" : "Access.NotYet", Bridge.lang)
        }
    }

    // Level and points, and the gold row's offer.
    Card {
        id: header
        width: parent.width; height: 150
        light: "#3a2a9e"; deep: "#24175f"
        gloss: false
        Rectangle {
            id: levelBadge
            x: 12; y: 12
            width: 64; height: 64
            radius: 32
            color: Theme.gold
            border.color: Theme.outline
            border.width: 3
            GameText {
                objectName: "pass_level"
                anchors.centerIn: parent
                text: Bridge.el("Pass_panel.lv_pass_t_2").p.text || "0"
                font.pixelSize: 28
            }
        }
        GameText {
            x: levelBadge.x + levelBadge.width + 12; y: 12
            width: parent.width - x - 14
            text: Bridge.tr("Pass.Level", Bridge.lang)
            font.pixelSize: 18
            color: Theme.textSoft
        }
        Rectangle {
            x: levelBadge.x + levelBadge.width + 12; y: 42
            width: parent.width - x - 14; height: 30
            radius: 15
            color: "#1e1250"
            border.color: Theme.outline
            border.width: 3
            Rectangle {
                x: 3; y: 3
                height: parent.height - 6
                readonly property real f: Math.max(0, Math.min(1, (pass.bar.p.value || 0) / (pass.bar.p.max || 1)))
                width: Math.max(height, (parent.width - 6) * f)
                visible: f > 0
                radius: height / 2
                color: Theme.green
            }
            GameText {
                anchors.centerIn: parent
                text: Bridge.el("Pass_panel.pass_t_2").p.text || ""
                font.pixelSize: 18
            }
        }
        GameButton {
            objectName: "pass_buy_offer"
            visible: Bridge.el("Pass_panel.no_buy_pass").p.visible === true
            x: 12; y: 86
            width: parent.width - 24; height: 54
            op: "Pass_panel.Buy_pass"
            light: "#ffd95a"; deep: "#e07a12"
            label: Bridge.tr("Pass.BuyPass", Bridge.lang) + "   " + (Bridge.el("Pass_panel.no_buy_pass").p.price ?? "")
            labelSize: 21
            icon: "Items/cristal"
        }
        GameText {
            objectName: "pass_bought"
            visible: pass.bought
            x: 12; y: 96
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            text: "★ " + Bridge.tr("Pass.Bought", Bridge.lang) + " ★"
            font.pixelSize: 24
            color: Theme.gold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }

    // Row titles.
    Item {
        id: titles
        y: header.height + 8
        width: parent.width; height: 34
        GameText {
            x: 0; width: parent.width * 0.38
            horizontalAlignment: Text.AlignHCenter
            text: Bridge.tr("Pass.Free", Bridge.lang)
            font.pixelSize: 20
            color: "#9fd8ff"
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
        }
        GameText {
            x: parent.width * 0.62; width: parent.width * 0.38
            horizontalAlignment: Text.AlignHCenter
            text: Bridge.tr("Pass.Paid", Bridge.lang)
            font.pixelSize: 20
            color: Theme.gold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
        }
    }

    ListView {
        id: list
        objectName: "pass_track"
        y: titles.y + titles.height + 4
        width: parent.width
        height: parent.height - y
        clip: true
        model: pass.levels + 1
        cacheBuffer: 300
        boundsBehavior: Flickable.StopAtBounds
        footer: Item {
            width: list.width; height: 70
            GameText {
                anchors.centerIn: parent
                width: parent.width - 20
                height: parent.height - 8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                text: Bridge.tr("Pass.Beyond", Bridge.lang)
                font.pixelSize: 17
                color: Theme.textSoft
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
            }
        }
        delegate: Item {
            id: row
            width: list.width
            height: pass.rowHeight
            readonly property int level: index
            // The segment that leads to this level (none before level 0).
            readonly property bool passed: level === 0 ||
                Bridge.el("Pass_panel.line_mass_" + Math.max(0, level - 1)).p.sprite === "Pass/line_2"
            readonly property bool paidPassed: level === 0 ||
                Bridge.el("Pass_panel.n_line_mass_" + Math.max(0, level - 1)).p.sprite === "Pass/n_line_2"

            // The two tracks, one beside each row of rewards.
            Rectangle {
                x: parent.width * 0.42 - 5; y: 0
                width: 10; height: parent.height
                color: row.passed ? "#58b8ff" : "#2a1d66"
                border.color: Theme.outline; border.width: 2
            }
            Rectangle {
                x: parent.width * 0.58 - 5; y: 0
                width: 10; height: parent.height
                color: row.paidPassed ? Theme.gold : "#2a1d66"
                border.color: Theme.outline; border.width: 2
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 52; height: 52
                radius: 26
                color: row.passed ? Theme.green : Theme.greyDeep
                border.color: Theme.outline
                border.width: 3
                GameText {
                    anchors.centerIn: parent
                    text: row.level
                    font.pixelSize: 22
                }
            }
            // Buy the next level: it sits on the segment leading to it.
            GameButton {
                objectName: "pass_buy_level"
                visible: pass.offer.p.visible === true && (pass.offer.p.segment || 0) + 1 === row.level
                anchors.horizontalCenter: parent.horizontalCenter
                y: 66
                width: parent.width * 0.27; height: 50
                radius: 16
                op: "Pass_panel.Buy_lv"
                // The level the offer stands at: a second press for the same offer buys nothing more.
                args: [pass.offer.p.segment || 0]
                light: Theme.green; deep: Theme.greenDeep
                label: "+1 · " + (pass.offer.p.price ?? "")
                labelSize: 17
                icon: "Items/cristal"
            }
            NodeCard {
                x: 6; y: 6
                width: parent.width * 0.36 - 6; height: parent.height - 12
                n: pass.freeAt[row.level] === undefined ? -1 : pass.freeAt[row.level]
            }
            NodeCard {
                x: parent.width * 0.64; y: 6
                width: parent.width * 0.36 - 6; height: parent.height - 12
                paid: true
                n: pass.paidAt[row.level] === undefined ? -1 : pass.paidAt[row.level]
            }
        }
    }
    // Tab walks down the levels with the list following.
    FollowFocus { view: list }
}
