import QtQuick
import QtQuick.Particles
import Chestbound
import "../widgets"
import "../rewards"

// The reward panel: the closed chest, one step per tap (coins, cristals, power, tickets, the token
// doubler, a new hero or look), the item counter, the summary, the power choice and the pass.
// Which step shows, and every number on it, comes from Add_reward; a tap only reports itself.
// Object names follow the game's element names, so that a test can tell what the window shows.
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
    readonly property bool closedChest: shown(0) || shown(1) || shown(2)
    // The chest last opened, for the picture under the summary (layout memory only).
    property int openedKind: 0

    // ---- backdrop: dark at the edges, open in the middle, so the background's colours for each
    // item (amber chest, gold coins, the rarity of a new hero, chrome) show through ----
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#d8120838" }
            GradientStop { position: 0.22; color: "#60120838" }
            GradientStop { position: 0.62; color: "#50120838" }
            GradientStop { position: 1; color: "#e8070220" }
        }
    }
    // Slow rays behind whatever is shown; they flare when a step comes up.
    Image {
        id: rays
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -60
        width: 900; height: 900
        source: Bridge.art("Fx/ray")
        sourceSize.width: 512; sourceSize.height: 512
        opacity: root.shown(11) || root.choosing ? 0.16 : 0.42
        Behavior on opacity { NumberAnimation { duration: 300 } }
        RotationAnimator on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: root.visible }
        SequentialAnimation {
            id: flare
            NumberAnimation { target: rays; property: "scale"; from: 0.7; to: 1.25; duration: 260; easing.type: Easing.OutCubic }
            NumberAnimation { target: rays; property: "scale"; to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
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
        alpha: 0.95
        rotationVariation: 180
        rotationVelocityVariation: 200
        entryEffect: ImageParticle.Scale
    }
    ImageParticle {
        system: sparks
        groups: ["star", "confetti"]
        source: Bridge.art("Fx/star")
        color: "#ffffff"
        colorVariation: 0.6
        rotationVelocityVariation: 300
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
    // Coloured stars that rain from the top when a chest opens or a hero joins.
    Emitter {
        id: rain
        system: sparks
        group: "confetti"
        x: 0; y: -20
        width: root.width; height: 10
        enabled: false
        lifeSpan: 2200; lifeSpanVariation: 600
        size: 22; sizeVariation: 12; endSize: 10
        velocity: PointDirection { y: 260; yVariation: 120; xVariation: 60 }
        acceleration: PointDirection { y: 60 }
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
    function pop(count) { burst.burst(count); flare.restart() }
    function shower(count) { rain.burst(count) }

    // A ring of light that runs out from the middle when something appears.
    Rectangle {
        id: ring
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -60
        width: 120; height: 120; radius: width / 2
        color: "transparent"
        border.color: "#fff3c4"
        border.width: 10
        opacity: 0
        ParallelAnimation {
            id: ringRun
            NumberAnimation { target: ring; property: "width"; from: 120; to: 760; duration: 520; easing.type: Easing.OutCubic }
            NumberAnimation { target: ring; property: "height"; from: 120; to: 760; duration: 520; easing.type: Easing.OutCubic }
            NumberAnimation { target: ring; property: "opacity"; from: 0.9; to: 0; duration: 520 }
            NumberAnimation { target: ring; property: "border.width"; from: 16; to: 2; duration: 520 }
        }
    }
    function wave() { ringRun.restart() }

    // ---- the closed chest, and its opening ----
    Repeater {
        model: 3
        Item {
            id: chest
            objectName: root.shown(index) ? "reward_" + index : ""
            readonly property var anima: root.ar("chest_anima_" + index)
            visible: root.shown(index) || openTimer.running
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -40
            width: 420; height: 420

            // The "Open" state is played again for every chest: watch the play count.
            property int plays: anima.p.plays || 0
            onPlaysChanged: if (plays > 0) {
                root.openedKind = index
                openTimer.restart(); lidFly.restart(); flash.restart()
                root.pop(140); root.shower(60); root.wave()
            }
            Timer { id: openTimer; interval: 450 }
            // Each appearance the chest drops in and lands with a bounce.
            onVisibleChanged: if (visible && !openTimer.running) drop.restart()
            SequentialAnimation {
                id: drop
                NumberAnimation { target: box; property: "y"; from: -360; to: 0; duration: 380; easing.type: Easing.OutBounce }
            }

            Image {
                id: halo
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
                width: parent.width; height: parent.height
                // Waiting for the tap, the chest wobbles, a little harder each time.
                SequentialAnimation on rotation {
                    running: chest.visible && !openTimer.running
                    loops: Animation.Infinite
                    PauseAnimation { duration: 700 }
                    NumberAnimation { to: -5; duration: 70 }
                    NumberAnimation { to: 5; duration: 110 }
                    NumberAnimation { to: -3; duration: 90 }
                    NumberAnimation { to: 0; duration: 70 }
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
            // The white flash as the lid flies off.
            Image {
                id: flashImage
                anchors.centerIn: parent
                width: parent.width; height: width
                source: Bridge.art("Fx/glow")
                sourceSize.width: 256; sourceSize.height: 256
                opacity: 0
                ParallelAnimation {
                    id: flash
                    NumberAnimation { target: flashImage; property: "scale"; from: 0.4; to: 2.6; duration: 450; easing.type: Easing.OutCubic }
                    NumberAnimation { target: flashImage; property: "opacity"; from: 1; to: 0; duration: 450; easing.type: Easing.InQuad }
                }
            }
            ParallelAnimation {
                id: lidFly
                NumberAnimation { target: lid; property: "y"; from: 0; to: -260; duration: 320; easing.type: Easing.OutQuad }
                NumberAnimation { target: lid; property: "opacity"; from: 1; to: 0; duration: 320 }
                NumberAnimation { target: lid; property: "rotation"; from: 0; to: -35; duration: 320 }
                SequentialAnimation {
                    NumberAnimation { target: box; property: "scale"; to: 1.18; duration: 110; easing.type: Easing.OutQuad }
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
        objectName: "reward_" + index
        visible: stepEl.p.visible === true
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -60
        width: 420; height: 440
        onVisibleChanged: if (visible) { popIn.restart(); appeared() }

        SequentialAnimation {
            id: popIn
            ParallelAnimation {
                NumberAnimation { target: pic; property: "scale"; from: 0.2; to: 1.18; duration: 280; easing.type: Easing.OutBack }
                NumberAnimation { target: pic; property: "rotation"; from: -20; to: 0; duration: 380; easing.type: Easing.OutBack }
                NumberAnimation { target: amountText; property: "scale"; from: 2.4; to: 1; duration: 340; easing.type: Easing.OutCubic }
                NumberAnimation { target: amountText; property: "opacity"; from: 0; to: 1; duration: 200 }
            }
            NumberAnimation { target: pic; property: "scale"; to: 1; duration: 140 }
        }
        Image {
            anchors.centerIn: pic
            width: 400; height: 400
            source: Bridge.art("Fx/glow")
            sourceSize.width: 256; sourceSize.height: 256
            SequentialAnimation on opacity {
                running: step.visible
                loops: Animation.Infinite
                NumberAnimation { from: 0.7; to: 1; duration: 800; easing.type: Easing.InOutSine }
                NumberAnimation { from: 1; to: 0.7; duration: 800; easing.type: Easing.InOutSine }
            }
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
        // The amount on a dark plate, so that every colour reads on every background.
        Rectangle {
            visible: amountText.text !== ""
            anchors.centerIn: amountText
            width: amountText.implicitWidth + 56; height: amountText.implicitHeight + 8
            radius: height / 2
            color: "#b0120838"
            border.color: step.amountColor
            border.width: 3
            scale: amountText.scale
        }
        GameText {
            id: amountText
            objectName: "amount"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: pic.bottom
            anchors.topMargin: 36
            text: step.amount ? (step.amount.p.text || "") : ""
            color: step.amountColor
            font.pixelSize: 76
            style: Text.Outline
            styleColor: "#2a0c50"
        }
    }

    ItemStep { index: 4; picture: "Items/coin"; amount: root.ar("count_coint_t"); onAppeared: { root.pop(70); root.wave() } }
    ItemStep { index: 5; picture: "Items/cristal"; amount: root.ar("count_cristal_t"); amountColor: "#9fe7ff"; onAppeared: { root.pop(70); root.wave() } }
    ItemStep { index: 6; picture: "Items/ticket"; amount: root.ar("count_ticket_t"); amountColor: "#ffb0d0"; onAppeared: { root.pop(50); root.wave() } }
    ItemStep { index: 7; picture: "Items/token_x2"; amount: root.ar("count_tokenX2_t"); amountColor: "#b8ff9a"; onAppeared: { root.pop(50); root.wave() } }
    ItemStep { index: 8; picture: "Items/multiplier"; amount: root.ar("count_multi_t"); amountColor: Theme.orange; onAppeared: { root.pop(50); root.wave() } }
    ItemStep { index: 12; picture: "Items/pass"; amount: null; onAppeared: { root.pop(110); root.shower(50); root.wave() } }
    GameText {
        visible: root.shown(12)
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.66
        width: root.width - 40
        horizontalAlignment: Text.AlignHCenter
        text: Bridge.tr("AddReward.Pass", Bridge.lang)
        font.pixelSize: 44
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
        color: Theme.gold
    }

    // ---- a new hero or look ----
    AddHeroCard {
        objectName: "reward_3"
        visible: root.shown(3)
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 8
        onVisibleChanged: if (visible) { root.pop(170); root.shower(special ? 140 : 70); root.wave() }
    }

    // ---- a power gain ----
    Item {
        objectName: "reward_9"
        visible: root.shown(9)
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -20
        width: 420; height: 540
        onVisibleChanged: if (visible) { gain.restart(); root.pop(40) }
        AddPowerCard { id: powerCard; anchors.top: parent.top; anchors.horizontalCenter: parent.horizontalCenter }
        Row {
            anchors.top: powerCard.bottom
            anchors.topMargin: 22
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Image {
                width: 72; height: 72
                source: Bridge.art("Items/power")
                sourceSize.width: 128; sourceSize.height: 128
            }
            GameText {
                id: gainText
                objectName: "amount"
                anchors.verticalCenter: parent.verticalCenter
                text: root.ar("count_power_t").p.text || ""
                color: Theme.gold
                font.pixelSize: 66
            }
        }
        NumberAnimation { id: gain; target: gainText; property: "scale"; from: 2.2; to: 1; duration: 320; easing.type: Easing.OutBack }
    }

    // ---- the item counter: not while the closed chest waits for its tap ----
    Item {
        objectName: "count_item"
        readonly property var counter: root.ar("count_item")
        visible: counter.p.visible === true && !root.closedChest
        anchors.right: parent.right
        anchors.rightMargin: 18
        y: 24
        width: 200; height: 92
        Card {
            anchors.fill: parent
            light: "#3a2490"; deep: "#1d0f55"
        }
        // The badge takes the game's tint: red while main items come, yellow for bonus items.
        Rectangle {
            id: counterIcon
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 62; height: 62; radius: 31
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
            objectName: "count_t"
            anchors.left: counterIcon.right
            anchors.leftMargin: 10
            y: 10
            width: parent.width - x - 12
            text: root.ar("count_t").p.text || ""
            font.pixelSize: 20
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            color: Theme.textSoft
        }
        GameText {
            id: countNumber
            objectName: "item_count_t"
            anchors.left: counterIcon.right
            anchors.leftMargin: 10
            y: 34
            text: root.ar("item_count_t").p.text || ""
            font.pixelSize: 42
            Connections {
                target: root.ar("item_count_t")
                function onPChanged() { tick.restart() }
            }
            SequentialAnimation {
                id: tick
                NumberAnimation { target: countNumber; property: "scale"; to: 1.45; duration: 90 }
                NumberAnimation { target: countNumber; property: "scale"; to: 1; duration: 160; easing.type: Easing.OutBack }
            }
        }
    }

    // ---- the power choice ----
    Item {
        objectName: "reward_10"
        visible: root.choosing
        anchors.fill: parent
        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            text: Bridge.tr("AddReward.Choose_hero", Bridge.lang)
            font.pixelSize: 32
            fontSizeMode: Text.Fit
            minimumPixelSize: 18
            height: 84
            verticalAlignment: Text.AlignVCenter
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            width: choiceAmount.width + 40; height: 64
            radius: 32
            color: "#b0120838"
            border.color: Theme.gold
            border.width: 3
            Row {
                id: choiceAmount
                anchors.centerIn: parent
                spacing: 8
                Image {
                    width: 52; height: 52
                    source: Bridge.art("Items/power")
                    sourceSize.width: 128; sourceSize.height: 128
                }
                GameText {
                    objectName: "amount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "+" + (root.ar("count_power_add_panel_t").p.text || "")
                    color: Theme.gold
                    font.pixelSize: 44
                }
            }
        }
        Flickable {
            x: 20; y: 236
            width: parent.width - 40
            height: parent.height - 266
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
                        objectName: visible ? "hero_" + index : ""
                        visible: el.p.visible === true
                        width: (grid.width - 3 * 14) / 4
                        height: width * 1.3
                        scale: press.pressed ? 0.92 : 1
                        Behavior on scale { NumberAnimation { duration: 70 } }
                        Card { anchors.fill: parent; light: "#6a4be0"; deep: "#2c1a80"; edge: Theme.gold }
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
    // `live` turns true when the summary comes up; each line then slides in after the one above.
    component SummaryLine: Item {
        id: line
        property int index: 0
        property string picture: ""
        property string heroPicture: ""
        property bool allowed: true
        property bool live: false
        readonly property var el: Bridge.el("Add_reward.reward_add_" + index)
        readonly property var amountEl: Bridge.el("Add_reward.reward_add_t_" + index)
        objectName: "reward_add_" + index
        visible: allowed && el.p.visible === true
        width: 460; height: 62
        onLiveChanged: if (live) slide.restart()
        transform: Translate { id: shift }
        SequentialAnimation {
            id: slide
            PropertyAction { target: shift; property: "x"; value: 520 }
            PauseAnimation { duration: 90 * Math.max(0, line.Positioner.index) }
            NumberAnimation { target: shift; property: "x"; to: 0; duration: 300; easing.type: Easing.OutBack }
        }
        Card { anchors.fill: parent; light: "#5a3fc8"; deep: "#2a1772"; radius: 20 }
        Image {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 50; height: 50
            source: line.heroPicture !== "" ? Bridge.art(line.heroPicture) : Bridge.art(line.picture)
            sourceSize.width: 128; sourceSize.height: 128
        }
        Image {
            visible: line.heroPicture !== ""
            x: 64
            anchors.verticalCenter: parent.verticalCenter
            width: 38; height: 38
            source: Bridge.art("Items/power")
            sourceSize.width: 128; sourceSize.height: 128
        }
        GameText {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: "+" + (line.amountEl.p.text || "")
            color: Theme.gold
            font.pixelSize: 32
        }
    }
    function endIcon(i) { return ar("icon_hero_end_" + i).p.sprite || "" }

    Item {
        id: summary
        objectName: "reward_11"
        visible: root.shown(11)
        anchors.fill: parent
        onVisibleChanged: if (visible) { summaryIn.restart(); root.pop(90); root.shower(40) }
        NumberAnimation { id: summaryIn; target: summary; property: "opacity"; from: 0; to: 1; duration: 250 }

        // The ribbon with the title.
        Rectangle {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            width: Math.min(parent.width - 40, titleText.implicitWidth + 80); height: 70
            radius: 35
            border.color: Theme.outline
            border.width: 4
            gradient: Gradient {
                GradientStop { position: 0; color: "#ffe27a" }
                GradientStop { position: 1; color: Theme.goldDeep }
            }
            GameText {
                id: titleText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 30)
                text: Bridge.tr("AddReward.Summary", Bridge.lang)
                font.pixelSize: 38
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18
            }
        }
        // The game places the main block higher when a bonus block follows it.
        readonly property var mainPlace: root.ar("main_mass")
        readonly property bool bonusShown: root.ar("bonus_mass").p.visible === true
        Column {
            id: mainBlock
            anchors.horizontalCenter: parent.horizontalCenter
            y: 124 - ((summary.mainPlace.p.y || 0) + 358) * 0.45
            spacing: 8
            Behavior on y { NumberAnimation { duration: 200 } }
            SummaryLine { index: 0; picture: "Items/coin"; live: summary.visible }
            SummaryLine { index: 1; picture: "Items/cristal"; live: summary.visible }
            SummaryLine { index: 2; heroPicture: root.endIcon(0); live: summary.visible }
            SummaryLine { index: 3; heroPicture: root.endIcon(1); live: summary.visible }
            SummaryLine { index: 4; heroPicture: root.endIcon(2); live: summary.visible }
            SummaryLine { index: 5; heroPicture: root.endIcon(3); live: summary.visible }
            // Line 6 is a fifth main entry unless a bonus entry took its place: without a bonus
            // block it shows here.
            SummaryLine { index: 6; heroPicture: root.endIcon(4); allowed: !summary.bonusShown; live: summary.visible }
        }
        Column {
            id: bonusBlock
            visible: summary.bonusShown
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: mainBlock.bottom
            anchors.topMargin: 14
            spacing: 8
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: bonusTitle.implicitWidth + 40; height: 40
                radius: 20
                color: "#c0120838"
                border.color: "#ffeb04"
                border.width: 3
                GameText {
                    id: bonusTitle
                    anchors.centerIn: parent
                    text: Bridge.tr("AddReward.Bonus_count", Bridge.lang)
                    color: "#ffeb04"
                    font.pixelSize: 26
                }
            }
            SummaryLine { index: 6; heroPicture: root.endIcon(4); live: summary.visible }
            SummaryLine { index: 7; heroPicture: root.endIcon(5); live: summary.visible }
            SummaryLine { index: 8; heroPicture: root.endIcon(6); live: summary.visible }
            // The new hero or look: its name and caption instead of an amount.
            Item {
                objectName: "reward_add_9"
                readonly property var el: root.ar("reward_add_9")
                visible: el.p.visible === true
                width: 460; height: 86
                Card { anchors.fill: parent; light: "#a05ae8"; deep: "#4a1890"; edge: Theme.gold; radius: 22 }
                Image {
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72; height: 72
                    source: Bridge.art(root.endIcon(7))
                    sourceSize.width: 256; sourceSize.height: 256
                }
                Column {
                    x: 92
                    width: parent.width - x - 16
                    anchors.verticalCenter: parent.verticalCenter
                    GameText {
                        width: parent.width
                        text: root.ar("info_add_hero_t").p.text || ""
                        font.pixelSize: 20
                        color: "#ffe9a8"
                    }
                    GameText {
                        width: parent.width
                        text: root.ar("reward_add_t_9").p.text || ""
                        font.pixelSize: 30
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 16
                        color: Theme.gold
                    }
                }
            }
            SummaryLine { index: 10; picture: "Items/cristal"; live: summary.visible }
            SummaryLine { index: 11; picture: "Items/token_x2"; live: summary.visible }
            SummaryLine { index: 12; picture: "Items/ticket"; live: summary.visible }
        }
        // The opened chest fills what room is left under the lines.
        Item {
            id: chestRoom
            readonly property real roomTop: (bonusBlock.visible ? bonusBlock.y + bonusBlock.height : mainBlock.y + mainBlock.height) + 16
            readonly property real roomBottom: parent.height - 100
            readonly property real side: Math.min(300, roomBottom - roomTop)
            visible: side >= 110
            anchors.horizontalCenter: parent.horizontalCenter
            y: roomTop + (roomBottom - roomTop - side) / 2
            width: side; height: side
            Image {
                anchors.centerIn: parent
                width: parent.width * 1.5; height: width
                source: Bridge.art("Fx/glow")
                sourceSize.width: 256; sourceSize.height: 256
                opacity: 0.75
            }
            Image {
                anchors.fill: parent
                source: Bridge.art("Chest/Chest_" + root.openedKind + "_open")
                sourceSize.width: 512; sourceSize.height: 512
                SequentialAnimation on scale {
                    running: summary.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: 1; to: 1.05; duration: 900; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 1.05; to: 1; duration: 900; easing.type: Easing.InOutSine }
                }
            }
        }
    }

    // ---- tap hint ----
    GameText {
        visible: !root.choosing
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 46
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        text: Bridge.tr("AddReward.Tap", Bridge.lang)
        font.pixelSize: 26
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        color: Theme.textSoft
        SequentialAnimation on opacity {
            running: root.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.35; duration: 800; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.35; to: 1; duration: 800; easing.type: Easing.InOutSine }
        }
    }
}
