import QtQuick
import Chestbound

// The booty road: the player's booty and league on top, then the track of nodes winding down the
// page, each with its threshold and reward, joined by bars that fill as booty grows. The road
// opens on the node that matters now (the first to claim, else the next to reach).
Item {
    id: road
    property bool shown: false
    anchors.fill: parent

    readonly property var nodes: Bridge.el("Rewards_panel.reward_mass")
    readonly property var focusEl: Bridge.el("Rewards_panel.focus")
    readonly property var bootyText: Bridge.el("Rewards_panel.booty_t")
    readonly property int count: nodes.p.count || 0
    readonly property int nodeSize: 104
    readonly property int rowHeight: 150

    function league() {
        for (var i = 1; i < 9; ++i)
            if (Bridge.el("Rewards_panel.icon_rand_" + i).p.visible === true) return i
        return 1
    }

    onShownChanged: if (shown) Qt.callLater(function() { track.positionViewAtIndex(road.focusEl.p.node || 0, ListView.Center) })

    // Booty and league.
    Card {
        id: header
        x: 0; y: 0
        width: parent.width; height: 96
        light: "#3a2a9e"; deep: "#24175f"
        gloss: false
        Image {
            id: badge
            x: 12; anchors.verticalCenter: parent.verticalCenter
            width: 76; height: 76
            source: Bridge.art(Bridge.el("Rewards_panel.icon_rand_" + road.league()).p.sprite || "")
            sourceSize.width: 160; sourceSize.height: 160
            fillMode: Image.PreserveAspectFit
        }
        Column {
            x: badge.x + badge.width + 12
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 16
            spacing: 2
            GameText {
                width: parent.width
                text: Bridge.tr("Road.League", Bridge.lang) + " " + road.league()
                font.pixelSize: 20
                color: Theme.gold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
            Row {
                spacing: 8
                width: parent.width
                Image {
                    width: 34; height: 34
                    source: Bridge.art("Items/booty")
                    sourceSize.width: 96; sourceSize.height: 96
                    anchors.verticalCenter: parent.verticalCenter
                }
                GameText {
                    objectName: "road_booty"
                    text: road.bootyText.p.text || "0"
                    font.pixelSize: 32
                    anchors.verticalCenter: parent.verticalCenter
                }
                GameText {
                    width: parent.width - 34 - 16 - x
                    text: Bridge.tr("Road.Booty", Bridge.lang)
                    font.pixelSize: 16
                    color: Theme.textSoft
                    anchors.verticalCenter: parent.verticalCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
            }
        }
    }

    // The track.
    ListView {
        id: track
        objectName: "road_track"
        x: 0; y: header.height + 12
        width: parent.width
        height: parent.height - y
        clip: true
        model: road.count
        cacheBuffer: 300
        boundsBehavior: Flickable.StopAtBounds
        header: Item {
            width: track.width; height: 40
            GameText {
                anchors.centerIn: parent
                text: Bridge.tr("Road.Start", Bridge.lang)
                font.pixelSize: 20
                color: Theme.textSoft
            }
        }
        footer: Item { width: track.width; height: 24 }

        delegate: Item {
            id: row
            // Each bar lies under the node it starts from, which belongs to the row before.
            z: road.count - index
            width: track.width
            height: road.rowHeight
            function node(field) { return Bridge.el("Reward." + field + "_" + index) }
            readonly property var claimedMark: row.node("reward_ok")
            readonly property var highlight: row.node("reward_ok_panel")
            readonly property var bar: row.node("slider")
            readonly property var icon: row.node("icon")
            readonly property var anima: row.node("anima")
            readonly property bool reached: highlight.p.visible === true
            readonly property bool claimed: reached && claimedMark.p.visible === true
            readonly property bool claimable: reached && !claimed
            // The path zig-zags: nodes sit left and right of the middle by turns.
            readonly property real nodeX: (index % 2 === 0 ? 0.3 : 0.7) * width - road.nodeSize / 2
            readonly property real prevX: (index % 2 === 0 ? 0.7 : 0.3) * width - road.nodeSize / 2
            readonly property real fraction: {
                var p = bar.p
                var span = (p.max || 1) - (p.min || 0)
                return span > 0 ? Math.max(0, Math.min(1, ((p.value || 0) - (p.min || 0)) / span)) : 0
            }

            // The bar from the previous node (or the start) to this one.
            Item {
                id: link
                readonly property real x0: index === 0 ? row.width / 2 : row.prevX + road.nodeSize / 2
                readonly property real y0: index === 0 ? -10 : -road.rowHeight + 22 + road.nodeSize / 2
                readonly property real x1: row.nodeX + road.nodeSize / 2
                readonly property real y1: 22 + road.nodeSize / 2
                readonly property real len: Math.sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0))
                x: x0; y: y0 - 9
                width: len; height: 18
                transformOrigin: Item.Left
                rotation: Math.atan2(y1 - y0, x1 - x0) * 180 / Math.PI
                z: -1
                Rectangle {
                    anchors.fill: parent
                    radius: 9
                    color: "#1e1250"
                    border.color: Theme.outline
                    border.width: 2
                }
                Rectangle {
                    x: 3; y: 3
                    height: parent.height - 6
                    width: (parent.width - 6) * row.fraction
                    visible: row.fraction > 0
                    radius: height / 2
                    gradient: Gradient {
                        orientation: Gradient.Vertical
                        GradientStop { position: 0; color: "#ffe27a" }
                        GradientStop { position: 1; color: Theme.goldDeep }
                    }
                }
            }

            Item {
                id: node
                objectName: "road_node_" + index
                x: row.nodeX; y: 22
                width: road.nodeSize; height: road.nodeSize
                scale: tap.pressed ? 0.93 : 1

                // A claimable node glows, and breathes a few times as the road comes into view (then
                // rests, so the road at rest draws nothing).
                Image {
                    anchors.centerIn: parent
                    width: parent.width * 1.55; height: width
                    source: Bridge.art("Fx/glow")
                    sourceSize.width: 256; sourceSize.height: 256
                    visible: row.claimable
                    opacity: 0.85
                }
                SequentialAnimation on scale {
                    running: (row.anima.p.state === "Active" && road.shown) && !Comfort.reducedMotion
                    loops: 4
                    alwaysRunToEnd: true
                    NumberAnimation { from: 1; to: 1.08; duration: 600; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 1.08; to: 1; duration: 600; easing.type: Easing.InOutSine }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    border.color: Theme.outline
                    border.width: 3
                    color: row.reached ? (row.highlight.p.color || Theme.blue) : Theme.greyDeep
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 7
                        radius: width / 2
                        color: row.reached ? "#2a1a70" : "#3c365c"
                    }
                }
                Image {
                    anchors.centerIn: parent
                    width: parent.width * 0.66; height: width
                    source: Bridge.art(row.icon.p.sprite || "")
                    sourceSize.width: 160; sourceSize.height: 160
                    fillMode: Image.PreserveAspectFit
                    opacity: row.reached ? 1 : 0.5
                }
                // The count, on a pill at the bottom (none for chests and heroes).
                Rectangle {
                    readonly property string amount: row.node("reward_t").p.text || ""
                    visible: amount !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - 20
                    width: Math.max(44, amountText.implicitWidth + 16); height: 28
                    radius: 14
                    color: "#2a165f"
                    border.color: Theme.outline
                    border.width: 2
                    GameText {
                        id: amountText
                        anchors.centerIn: parent
                        text: parent.amount
                        font.pixelSize: 17
                    }
                }
                // Claimed: a green tick over the picture.
                Rectangle {
                    objectName: row.claimed ? "road_claimed_" + index : ""
                    visible: row.claimed
                    x: parent.width - width + 4; y: -4
                    width: 40; height: 40
                    radius: 20
                    color: Theme.green
                    border.color: Theme.outline
                    border.width: 3
                    GameText { anchors.centerIn: parent; text: "✓"; font.pixelSize: 24 }
                }
                // Locked: a small padlock.
                Rectangle {
                    visible: !row.reached
                    x: parent.width - width + 4; y: -4
                    width: 36; height: 36
                    radius: 18
                    color: Theme.grey
                    border.color: Theme.outline
                    border.width: 3
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 8; width: 14; height: 12
                        radius: 6
                        color: "transparent"
                        border.color: Theme.outline; border.width: 3
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 15; width: 18; height: 13
                        radius: 3
                        color: Theme.outline
                    }
                }
                Tappable {
                    id: tap
                    anchors.fill: parent
                    ringRadius: width / 2
                    onActivated: Bridge.press("Reward.Add_reward", [index])
                    spoken: Bridge.tr("Road.Booty", Bridge.lang) + " " + (row.node("booty_t").p.text || "")
                            + (amountText.text !== "" ? ", " + amountText.text : "") + ", "
                            + Bridge.tr(row.claimed ? "Access.Claimed" : row.claimable ? "Road.Claim" : row.reached ? "Access.NotYet" : "Access.Locked", Bridge.lang)
                }
            }

            // The threshold beside the node, and a call to claim.
            Column {
                readonly property bool onRight: index % 2 === 0
                x: onRight ? node.x + node.width + 14 : node.x - 14 - width
                anchors.verticalCenter: node.verticalCenter
                width: Math.min(170, row.width * 0.32)
                spacing: 4
                Row {
                    spacing: 6
                    layoutDirection: parent.onRight ? Qt.LeftToRight : Qt.RightToLeft
                    width: parent.width
                    Image {
                        width: 28; height: 28
                        source: Bridge.art("Items/booty")
                        sourceSize.width: 64; sourceSize.height: 64
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    GameText {
                        text: row.node("booty_t").p.text || ""
                        font.pixelSize: 24
                        color: row.reached ? Theme.gold : Theme.textSoft
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Rectangle {
                    visible: row.claimable
                    width: parent.width; height: 34
                    radius: 17
                    color: Theme.green
                    border.color: Theme.outline
                    border.width: 2
                    GameText {
                        anchors.centerIn: parent
                        width: parent.width - 12
                        horizontalAlignment: Text.AlignHCenter
                        text: Bridge.tr("Road.Claim", Bridge.lang)
                        font.pixelSize: 18
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                    }
                }
            }
        }
    }
}
