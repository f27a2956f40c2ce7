import QtQuick
import QtQuick.Particles
import Chestbound
import "../widgets"
import "../rewards"

// The reward panel: the closed chest, one step per tap (coins, cristals, power, tickets, the token
// doubler, a new hero or look), the item counter, the summary, the power choice and the pass.
// Which step shows, and every number on it, comes from Add_reward; a tap only reports itself.
PanelBase {
    id: root
    field: "addreward_panel"

    function ar(name) { return Bridge.el("Add_reward." + name) }
    readonly property var steps: {
        var list = []
        for (var i = 0; i < 13; ++i) list.push(ar("reward_" + i))
        return list
    }
    function shown(i) { return steps[i].p.visible === true }
    readonly property bool choosing: shown(10)

    // ---- backdrop ----
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#f0241065" }
            GradientStop { position: 0.55; color: "#f0150845" }
            GradientStop { position: 1; color: "#f8070220" }
        }
    }
    // Slow rays behind whatever is shown.
    Image {
        id: rays
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -60
        width: 900; height: 900
        source: Bridge.art("Fx/ray")
        sourceSize.width: 512; sourceSize.height: 512
        opacity: root.shown(11) || root.choosing ? 0.18 : 0.45
        Behavior on opacity { NumberAnimation { duration: 300 } }
        RotationAnimator on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: root.visible }
    }

    // Every tap on the panel goes to the game, which decides whether it counts.
    MouseArea {
        anchors.fill: parent
        onClicked: Bridge.call("Add_reward.Show_open_chest", [])
    }

    // ---- sparkles: a burst whenever a step comes up, a big one when a chest opens ----
    ParticleSystem { id: sparks; running: root.visible }
    ImageParticle {
        system: sparks
        groups: ["spark"]
        source: Bridge.art("Fx/sparkle")
        color: "#ffe27a"
        colorVariation: 0.35
        alpha: 0.9
        rotationVariation: 180
        rotationVelocityVariation: 200
        entryEffect: ImageParticle.Scale
    }
    ImageParticle {
        system: sparks
        groups: ["star"]
        source: Bridge.art("Fx/star")
        color: "#ffffff"
        colorVariation: 0.2
        entryEffect: ImageParticle.Fade
    }
    Emitter {
        id: burst
        system: sparks
        group: "spark"
        x: root.width / 2; y: root.height * 0.42
        enabled: false
        lifeSpan: 1100; lifeSpanVariation: 400
        size: 34; sizeVariation: 20; endSize: 4
        velocity: AngleDirection { angleVariation: 180; magnitude: 420; magnitudeVariation: 220 }
        acceleration: PointDirection { y: 380 }
    }
    Emitter {
        system: sparks
        group: "star"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -80
        width: 360; height: 360
        enabled: root.visible && !root.choosing
        emitRate: 9
        lifeSpan: 1600
        size: 18; sizeVariation: 10; endSize: 0
        velocity: PointDirection { y: -30; yVariation: 20; xVariation: 20 }
    }
    function pop(count) { burst.burst(count) }

    // ---- the closed chest, and its opening ----
    Repeater {
        model: 3
        Item {
            id: chest
            readonly property var anima: root.ar("chest_anima_" + index)
            readonly property bool opening: anima.p.state === "Open"
            visible: root.shown(index) || openTimer.running
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -40
            width: 420; height: 420

            // The "Open" state is played again for every chest: watch the play count.
            property int plays: anima.p.plays || 0
            onPlaysChanged: if (plays > 0) { openTimer.restart(); lidFly.restart(); root.pop(120) }
            Timer { id: openTimer; interval: 450 }

            Image {
                anchors.centerIn: parent
                width: parent.width * 1.5; height: width
                source: Bridge.art("Fx/glow")
                sourceSize.width: 256; sourceSize.height: 256
                opacity: 0.8
                SequentialAnimation on scale {
                    running: chest.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: 0.85; to: 1.05; duration: 700; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 1.05; to: 0.85; duration: 700; easing.type: Easing.InOutSine }
                }
            }
            Item {
                id: box
                anchors.fill: parent
                // Waiting for the tap, the chest wobbles.
                SequentialAnimation on rotation {
                    running: chest.visible && !openTimer.running
                    loops: Animation.Infinite
                    PauseAnimation { duration: 900 }
                    NumberAnimation { to: -4; duration: 80 }
                    NumberAnimation { to: 4; duration: 120 }
                    NumberAnimation { to: -2; duration: 100 }
                    NumberAnimation { to: 0; duration: 80 }
                }
                Image {
                    anchors.fill: parent
                    source: Bridge.art("Chest/Chest_" + index + (openTimer.running ? "_open" : "_body"))
                    sourceSize.width: 512; sourceSize.height: 512
                }
                Image {
                    id: lid
                    anchors.fill: parent
                    visible: !openTimer.running || lidFly.running
                    source: Bridge.art("Chest/Chest_" + index + "_lid")
                    sourceSize.width: 512; sourceSize.height: 512
                    transformOrigin: Item.Center
                }
            }
            ParallelAnimation {
                id: lidFly
                NumberAnimation { target: lid; property: "y"; from: 0; to: -220; duration: 300; easing.type: Easing.OutQuad }
                NumberAnimation { target: lid; property: "opacity"; from: 1; to: 0; duration: 300 }
                NumberAnimation { target: lid; property: "rotation"; from: 0; to: -25; duration: 300 }
                SequentialAnimation {
                    NumberAnimation { target: box; property: "scale"; to: 1.15; duration: 110; easing.type: Easing.OutQuad }
                    NumberAnimation { target: box; property: "scale"; to: 1.0; duration: 200; easing.type: Easing.OutBack }
                }
                onStopped: { lid.y = 0; lid.opacity = 1; lid.rotation = 0 }
            }
        }
    }

    // ---- one item: a big picture, its amount, a pop and a burst ----
    // Inline components see only the Bridge and the Theme, not this file's ids.
    component ItemStep: Item {
        id: step
        property int index: 0
        property string picture: ""
        property var amount: null
        property color amountColor: Theme.gold
        readonly property var stepEl: Bridge.el("Add_reward.reward_" + index)
        signal appeared()
        visible: stepEl.p.visible === true
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -60
        width: 420; height: 420
        onVisibleChanged: if (visible) { popIn.restart(); appeared() }

        SequentialAnimation {
            id: popIn
            ParallelAnimation {
                NumberAnimation { target: pic; property: "scale"; from: 0.2; to: 1.15; duration: 260; easing.type: Easing.OutBack }
                NumberAnimation { target: amountText; property: "scale"; from: 2.2; to: 1; duration: 320; easing.type: Easing.OutCubic }
            }
            NumberAnimation { target: pic; property: "scale"; to: 1; duration: 140 }
        }
        Image {
            anchors.centerIn: pic
            width: 380; height: 380
            source: Bridge.art("Fx/glow")
            sourceSize.width: 256; sourceSize.height: 256
        }
        Image {
            id: pic
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 260; height: 260
            source: Bridge.art(step.picture)
            sourceSize.width: 256; sourceSize.height: 256
            SequentialAnimation on y {
                running: step.visible
                loops: Animation.Infinite
                NumberAnimation { from: 20; to: 4; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { from: 4; to: 20; duration: 900; easing.type: Easing.InOutSine }
            }
        }
        GameText {
            id: amountText
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: pic.bottom
            anchors.topMargin: 24
            text: step.amount ? (step.amount.p.text || "") : ""
            color: step.amountColor
            font.pixelSize: 72
        }
    }

    ItemStep { index: 4; picture: "Items/coin"; amount: root.ar("count_coint_t"); onAppeared: root.pop(60) }
    ItemStep { index: 5; picture: "Items/cristal"; amount: root.ar("count_cristal_t"); amountColor: "#9fe7ff"; onAppeared: root.pop(60) }
    ItemStep { index: 6; picture: "Items/ticket"; amount: root.ar("count_ticket_t"); amountColor: "#ffb0d0"; onAppeared: root.pop(50) }
    ItemStep { index: 7; picture: "Items/token_x2"; amount: root.ar("count_tokenX2_t"); amountColor: "#b8ff9a"; onAppeared: root.pop(50) }
    ItemStep { index: 8; picture: "Items/multiplier"; amount: root.ar("count_multi_t"); amountColor: Theme.orange; onAppeared: root.pop(50) }
    ItemStep { index: 12; picture: "Items/pass"; amount: null; onAppeared: root.pop(100) }
    GameText {
        visible: root.shown(12)
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.68
        text: Bridge.tr("AddReward.Pass", Bridge.lang)
        font.pixelSize: 40
        color: Theme.gold
    }

    // ---- a new hero or look ----
    AddHeroCard {
        visible: root.shown(3)
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        onVisibleChanged: if (visible) root.pop(160)
    }

    // ---- a power gain ----
    Item {
        visible: root.shown(9)
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: 420; height: 520
        onVisibleChanged: if (visible) { gain.restart(); root.pop(40) }
        AddPowerCard { id: powerCard; anchors.top: parent.top; anchors.horizontalCenter: parent.horizontalCenter }
        Row {
            anchors.top: powerCard.bottom
            anchors.topMargin: 18
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Image {
                width: 64; height: 64
                source: Bridge.art("Items/power")
                sourceSize.width: 128; sourceSize.height: 128
            }
            GameText {
                id: gainText
                anchors.verticalCenter: parent.verticalCenter
                text: root.ar("count_power_t").p.text || ""
                color: Theme.gold
                font.pixelSize: 60
            }
        }
        NumberAnimation { id: gain; target: gainText; property: "scale"; from: 2; to: 1; duration: 300; easing.type: Easing.OutBack }
    }

    // ---- the item counter ----
    Item {
        readonly property var counter: root.ar("count_item")
        visible: counter.p.visible === true
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 36
        width: 210; height: 96
        Card {
            anchors.fill: parent
            light: "#3a2490"; deep: "#1d0f55"
        }
        // The badge takes the game's tint: red while main items come, yellow for bonus items.
        Rectangle {
            id: counterIcon
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 64; height: 64; radius: 32
            color: root.ar("item_coint_i").p.color || Theme.red
            border.color: Theme.outline
            border.width: 3
            Behavior on color { ColorAnimation { duration: 200 } }
            Rectangle {
                x: 8; y: 5; width: parent.width - 16; height: parent.height * 0.42; radius: height / 2
                color: "#55ffffff"
            }
            Image {
                anchors.centerIn: parent
                width: 40; height: 40
                source: Bridge.art("Fx/star")
                sourceSize.width: 128; sourceSize.height: 128
            }
        }
        GameText {
            anchors.left: counterIcon.right
            anchors.leftMargin: 8
            y: 12
            width: parent.width - x - 10
            text: root.ar("count_t").p.text || ""
            font.pixelSize: 18
            color: Theme.textSoft
        }
        GameText {
            id: countNumber
            anchors.left: counterIcon.right
            anchors.leftMargin: 8
            y: 38
            text: root.ar("item_count_t").p.text || ""
            font.pixelSize: 40
            Connections {
                target: root.ar("item_count_t")
                function onPChanged() { tick.restart() }
            }
            SequentialAnimation {
                id: tick
                NumberAnimation { target: countNumber; property: "scale"; to: 1.4; duration: 90 }
                NumberAnimation { target: countNumber; property: "scale"; to: 1; duration: 160; easing.type: Easing.OutBack }
            }
        }
    }

    // ---- the power choice ----
    Item {
        visible: root.choosing
        anchors.fill: parent
        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Bridge.tr("AddReward.Choose_hero", Bridge.lang)
            font.pixelSize: 32
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130
            spacing: 8
            Image {
                width: 56; height: 56
                source: Bridge.art("Items/power")
                sourceSize.width: 128; sourceSize.height: 128
            }
            GameText {
                anchors.verticalCenter: parent.verticalCenter
                text: "+" + (root.ar("count_power_add_panel_t").p.text || "")
                color: Theme.gold
                font.pixelSize: 48
            }
        }
        Flickable {
            x: 20; y: 210
            width: parent.width - 40
            height: parent.height - 250
            contentHeight: grid.height
            clip: true
            Flow {
                id: grid
                width: parent.width
                spacing: 14
                Repeater {
                    model: 47
                    Item {
                        id: entry
                        readonly property var el: root.ar("hero_" + index)
                        visible: el.p.visible === true
                        width: (grid.width - 3 * 14) / 4
                        height: width * 1.3
                        scale: press.pressed ? 0.92 : 1
                        Behavior on scale { NumberAnimation { duration: 70 } }
                        Card { anchors.fill: parent }
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 8
                            width: parent.width - 16; height: width
                            source: Bridge.art(root.ar("icon_sprite_" + index).p.sprite || "")
                            sourceSize.width: 256; sourceSize.height: 256
                        }
                        GameText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 6
                            text: "Lv " + (entry.el.p.power_lv || 1)
                            font.pixelSize: 18
                        }
                        MouseArea {
                            id: press
                            anchors.fill: parent
                            onClicked: Bridge.press("Add_reward.Chose_hero_add_power", [index])
                        }
                    }
                }
            }
        }
    }

    // ---- the summary ----
    component SummaryLine: Item {
        id: line
        property int index: 0
        property string picture: ""
        property string heroPicture: ""
        property bool allowed: true
        readonly property var el: Bridge.el("Add_reward.reward_add_" + index)
        readonly property var amountEl: Bridge.el("Add_reward.reward_add_t_" + index)
        visible: allowed && el.p.visible === true
        width: 440; height: 64
        Card { anchors.fill: parent; light: "#4b32b6"; deep: "#27166d" }
        Image {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 48; height: 48
            source: line.heroPicture !== "" ? Bridge.art(line.heroPicture) : Bridge.art(line.picture)
            sourceSize.width: 128; sourceSize.height: 128
        }
        Image {
            visible: line.heroPicture !== ""
            x: 64
            anchors.verticalCenter: parent.verticalCenter
            width: 36; height: 36
            source: Bridge.art("Items/power")
            sourceSize.width: 128; sourceSize.height: 128
        }
        GameText {
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            text: "+" + (line.amountEl.p.text || "")
            color: Theme.gold
            font.pixelSize: 30
        }
    }
    function endIcon(i) { return ar("icon_hero_end_" + i).p.sprite || "" }

    Item {
        id: summary
        visible: root.shown(11)
        anchors.fill: parent
        onVisibleChanged: if (visible) { summaryIn.restart(); root.pop(90) }
        NumberAnimation { id: summaryIn; target: summary; property: "opacity"; from: 0; to: 1; duration: 250 }

        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            text: Bridge.tr("AddReward.Summary", Bridge.lang)
            font.pixelSize: 44
            color: Theme.gold
        }
        // The game places the main block higher when a bonus block follows it.
        readonly property var mainPlace: root.ar("main_mass")
        Column {
            id: mainBlock
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120 - ((summary.mainPlace.p.y || 0) + 358) * 0.5
            spacing: 8
            Behavior on y { NumberAnimation { duration: 200 } }
            SummaryLine { index: 0; picture: "Items/coin" }
            SummaryLine { index: 1; picture: "Items/cristal" }
            SummaryLine { index: 2; heroPicture: root.endIcon(0) }
            SummaryLine { index: 3; heroPicture: root.endIcon(1) }
            SummaryLine { index: 4; heroPicture: root.endIcon(2) }
            SummaryLine { index: 5; heroPicture: root.endIcon(3) }
            // Line 6 is a fifth main entry unless a bonus entry took its place: without a bonus
            // block it shows here.
            SummaryLine { index: 6; heroPicture: root.endIcon(4); allowed: !summary.bonusShown }
        }
        readonly property bool bonusShown: root.ar("bonus_mass").p.visible === true
        Column {
            visible: summary.bonusShown
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: mainBlock.bottom
            anchors.topMargin: 18
            spacing: 8
            GameText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Bridge.tr("AddReward.Bonus_count", Bridge.lang)
                color: "#ffeb04"
                font.pixelSize: 28
            }
            SummaryLine { index: 6; heroPicture: root.endIcon(4) }
            SummaryLine { index: 7; heroPicture: root.endIcon(5) }
            SummaryLine { index: 8; heroPicture: root.endIcon(6) }
            // The new hero or look: its name and caption instead of an amount.
            Item {
                readonly property var el: root.ar("reward_add_9")
                visible: el.p.visible === true
                width: 440; height: 84
                Card { anchors.fill: parent; light: "#7a3fd0"; deep: "#3a1680" }
                Image {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 66; height: 66
                    source: Bridge.art(root.endIcon(7))
                    sourceSize.width: 256; sourceSize.height: 256
                }
                Column {
                    x: 90
                    anchors.verticalCenter: parent.verticalCenter
                    GameText {
                        text: root.ar("info_add_hero_t").p.text || ""
                        font.pixelSize: 18
                        color: Theme.textSoft
                    }
                    GameText {
                        text: root.ar("reward_add_t_9").p.text || ""
                        font.pixelSize: 28
                        color: Theme.gold
                    }
                }
            }
            SummaryLine { index: 10; picture: "Items/cristal" }
            SummaryLine { index: 11; picture: "Items/token_x2" }
            SummaryLine { index: 12; picture: "Items/ticket" }
        }
    }

    // ---- tap hint ----
    GameText {
        visible: !root.choosing
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        text: Bridge.tr("AddReward.Tap", Bridge.lang)
        font.pixelSize: 26
        color: Theme.textSoft
        SequentialAnimation on opacity {
            running: root.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.35; duration: 800; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.35; to: 1; duration: 800; easing.type: Easing.InOutSine }
        }
    }
}
