import QtQuick
import Chestbound

// The hero detail page: the portrait in the worn look inside its rarity frame, name, class, rarity,
// description and statistics for any hero; for an owned hero also power and level, rank and booty,
// the level-up with its price, the choice and the look arrows; the locked look otherwise.
// Everything shown comes from Hero_full_info.
Item {
    id: page
    readonly property var portrait: Bridge.el("Hero_full_info.hero_tr")
    readonly property var rarityEl: Bridge.el("Hero_full_info.rarity_i")
    readonly property var chromo: Bridge.el("Hero_full_info.chromo")
    readonly property var ownedEl: Bridge.el("Hero_full_info.no_block")
    readonly property var lockedEl: Bridge.el("Hero_full_info.block")
    readonly property var sun: Bridge.el("Hero_full_info.lv_up_sun")
    readonly property var anim: Bridge.el("Hero_full_info.hero_i")
    readonly property var ready: Bridge.el("Hero_full_info.anima_power")
    readonly property var upB: Bridge.el("Hero_full_info.up_b")
    readonly property var choseB: Bridge.el("Hero_full_info.chose_b")
    readonly property var skinL: Bridge.el("Hero_full_info.skin_b_1")
    readonly property var skinR: Bridge.el("Hero_full_info.skin_b_2")
    readonly property bool special: chromo.p.visible === true
    readonly property bool owned: ownedEl.p.visible === true
    readonly property color rarityColor: special ? "#ff7ae0" : (rarityEl.p.color ? rarityEl.p.color : Theme.gold)
    readonly property var texts: ({
        name_t: Bridge.el("Hero_full_info.name_t"),
        power_lv_t: Bridge.el("Hero_full_info.power_lv_t"),
        power_t: Bridge.el("Hero_full_info.power_t"),
        booty_t: Bridge.el("Hero_full_info.booty_t"),
        price_t: Bridge.el("Hero_full_info.price_t"),
        skin_t: Bridge.el("Hero_full_info.skin_t"),
        class_t: Bridge.el("Hero_full_info.class_t"),
        rarity_t: Bridge.el("Hero_full_info.rarity_t"),
        block_t: Bridge.el("Hero_full_info.block_t"),
        description_t: Bridge.el("Hero_full_info.description_t")
    })

    // "Lv_up": the portrait pops each time the animation is played.
    Connections {
        target: page.anim
        function onPChanged() { if (page.anim.p.state === "Lv_up" && page.visible) pop.restart() }
    }
    SequentialAnimation {
        id: pop
        NumberAnimation { target: frame; property: "scale"; to: 1.12; duration: 160; easing.type: Easing.OutQuad }
        NumberAnimation { target: frame; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
    }

    // Portrait with the rarity glow, the frame and the look arrows.
    Item {
        id: top
        y: 10
        width: parent.width
        height: 292
        Image {
            anchors.centerIn: frame
            width: frame.width * 1.35; height: frame.height * 1.2
            source: Bridge.art("Frame/rarity_glow")
            sourceSize.width: 360; sourceSize.height: 480
            opacity: 0.8
            layer.enabled: false
        }
        Rectangle {
            anchors.centerIn: frame
            width: frame.width + 26; height: frame.height + 26
            radius: 30
            color: Qt.rgba(page.rarityColor.r, page.rarityColor.g, page.rarityColor.b, 0.35)
        }
        // The level-up glow, shown for a moment after a level-up.
        Image {
            objectName: page.sun.p.visible === true ? "lv_up_sun" : ""
            anchors.centerIn: frame
            width: 380; height: 380
            source: Bridge.art("Fx/ray")
            sourceSize.width: 512; sourceSize.height: 512
            visible: page.sun.p.visible === true
            // A few turns as the page opens, then still (at rest nothing is drawn).
            RotationAnimator on rotation {
                from: 0; to: 360; duration: 4000; loops: 2
                running: page.visible && page.sun.p.visible === true && Ambient.shown
            }
        }
        Item {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            width: 219; height: 292
            Rectangle {
                anchors.fill: parent
                radius: 24
                border.color: Theme.outline
                border.width: 4
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(page.rarityColor, 1.3) }
                    GradientStop { position: 0.55; color: Qt.darker(page.rarityColor, 1.7) }
                    GradientStop { position: 1; color: "#1d0f52" }
                }
            }
            Image {
                objectName: "hero_tr"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 16
                width: parent.width - 16; height: width
                source: Bridge.art(page.portrait.p.sprite || "")
                sourceSize.width: 512; sourceSize.height: 512
                fillMode: Image.PreserveAspectFit
                opacity: page.owned ? 1 : 0.55
            }
            Image {
                anchors.fill: parent
                source: Bridge.art(page.special ? "Frame/rarity_6" : "Frame/card")
                sourceSize.width: 360; sourceSize.height: 480
            }
            // The level on a round badge at the top left.
            Rectangle {
                visible: page.owned
                x: -12; y: -10
                width: 58; height: 58
                radius: 29
                border.color: Theme.outline
                border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0; color: "#8fd0ff" }
                    GradientStop { position: 1; color: Theme.blueDeep }
                }
                GameText {
                    objectName: "power_lv_t"
                    anchors.centerIn: parent
                    text: (page.texts.power_lv_t.p.text || "")
                    font.pixelSize: 28
                }
            }
            Lock {
                visible: !page.owned
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -20
            }
            // The look's name on a plate at the bottom of the frame.
            Rectangle {
                visible: skinName.text !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: parent.width - 24; height: 34
                radius: 17
                color: "#cc1a0c46"
                border.color: page.rarityColor
                border.width: 2
                GameText {
                    id: skinName
                    objectName: "skin_t"
                    anchors.centerIn: parent
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    text: (page.texts.skin_t.p.text || "")
                    font.pixelSize: 18
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
            }
        }
        RoundButton {
            objectName: "skin_b_1"
            visible: page.skinL.p.visible === true
            anchors.verticalCenter: frame.verticalCenter
            x: 10
            op: "Hero_full_info.Skin_left"
            spoken: Bridge.tr("Access.LookBefore", Bridge.lang)
            icon: "ui/Icon_back"
            light: Theme.blue; deep: Theme.blueDeep
        }
        RoundButton {
            objectName: "skin_b_2"
            visible: page.skinR.p.visible === true
            anchors.verticalCenter: frame.verticalCenter
            x: parent.width - width - 10
            op: "Hero_full_info.Skin_right"
            spoken: Bridge.tr("Access.LookAfter", Bridge.lang)
            icon: "ui/Icon_back"
            light: Theme.blue; deep: Theme.blueDeep
            transform: Scale { origin.x: 29; xScale: -1 }
        }
    }

    GameText {
        id: heroName
        objectName: "name_t"
        y: top.y + top.height + 4
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: (page.texts.name_t.p.text || "")
        font.pixelSize: 32
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
    }
    Row {
        id: tags
        y: heroName.y + 42
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Tag {
            objectName: "class_t"
            text: (page.texts.class_t.p.text || "")
            maxWidth: page.width / 2 - 10
        }
        RarityMark {
            objectName: "rarity_mark"
            anchors.verticalCenter: parent.verticalCenter
            size: 18
            mark: page.rarityEl.p.mark || ""
            tint: page.rarityColor
        }
        Tag {
            objectName: "rarity_t"
            text: (page.texts.rarity_t.p.text || "")
            spoken: page.rarityEl.p.mark ? page.rarityEl.p.mark + ", " + text : ""
            tint: page.rarityColor
            maxWidth: page.width / 2 - 50
        }
    }
    GameText {
        id: description
        objectName: "description_t"
        y: tags.y + 42
        width: parent.width
        height: 118
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        text: (page.texts.description_t.p.text || "")
        font.pixelSize: 18
        font.bold: false
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        outlined: false
        color: Theme.textSoft
        lineHeight: 1.05
    }
    Grid {
        id: stats
        y: description.y + description.height + 8
        width: parent.width
        columns: 2
        columnSpacing: 14
        rowSpacing: 4
        StatPips { bar: 1; labelKey: "Hero.Stat_1"; width: (stats.width - 14) / 2 }
        StatPips { bar: 2; labelKey: "Hero.Stat_2"; width: (stats.width - 14) / 2 }
        StatPips { bar: 3; labelKey: "Hero.Stat_3"; width: (stats.width - 14) / 2 }
        StatPips { bar: 4; labelKey: "Hero.Stat_4"; width: (stats.width - 14) / 2 }
    }

    // An owned hero: power and level, rank and booty, level-up and choice.
    Item {
        objectName: page.owned ? "no_block" : ""
        visible: page.owned
        y: stats.y + stats.height + 14
        width: parent.width
        height: parent.height - y
        Item {
            id: bars
            width: parent.width
            height: 40
            // Ready to rise: a still glow behind the power bar (nothing runs while the page rests).
            Image {
                visible: page.ready.p.visible === true
                x: -20; y: -22
                width: parent.width / 2 + 24; height: 80
                source: Bridge.art("Fx/glow")
                sourceSize.width: 256; sourceSize.height: 256
                opacity: 0.7
            }
            HeroBar {
                objectName: "power_t"
                width: parent.width / 2 - 8
                height: 36
                slider: Bridge.el("Hero_full_info.slider_power")
                label: (page.texts.power_t.p.text || "")
                icon: "Items/power"
                fill: Bridge.el("Hero_full_info.slider_i").p.color || Theme.gold
            }
            Item {
                x: parent.width / 2 + 8
                width: parent.width / 2 - 8
                height: 36
                HeroBar {
                    objectName: "booty_t"
                    x: 24
                    width: parent.width - 24
                    height: 36
                    slider: Bridge.el("Hero_full_info.slider_rank")
                    label: (page.texts.booty_t.p.text || "")
                    fill: "#ffb347"
                }
                Image {
                    objectName: "rank_icon"
                    x: -8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52; height: 52
                    source: Bridge.art(Bridge.el("Hero_full_info.rank_icon").p.sprite || "")
                    sourceSize.width: 128; sourceSize.height: 128
                    fillMode: Image.PreserveAspectFit
                }
            }
        }
        Item {
            y: bars.height + 14
            width: parent.width
            height: 74
            GameButton {
                objectName: "up_b"
                visible: page.upB.p.visible === true
                width: parent.width / 2 - 8
                height: 74
                op: "Hero_full_info.Up_LV"
                spoken: Bridge.tr("Hero.Level_up", Bridge.lang) + ", " + (page.texts.price_t.p.text || "") + " " + Bridge.tr("Odds.Coins", Bridge.lang)
                light: Theme.green; deep: Theme.greenDeep
                Column {
                    anchors.centerIn: parent
                    spacing: 0
                    GameText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, 200)
                        text: Bridge.tr("Hero.Level_up", Bridge.lang)
                        font.pixelSize: 22
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4
                        Image {
                            width: 26; height: 26
                            source: Bridge.art("Items/coin")
                            sourceSize.width: 64; sourceSize.height: 64
                        }
                        GameText {
                            objectName: "price_t"
                            text: (page.texts.price_t.p.text || "")
                            font.pixelSize: 22
                            color: Theme.gold
                        }
                    }
                }
            }
            // At the top level the button gives way to a plain badge.
            Rectangle {
                visible: page.upB.p.visible !== true
                width: parent.width / 2 - 8
                height: 74
                radius: 26
                color: "#a0140a3a"
                border.color: Theme.gold
                border.width: 3
                GameText {
                    anchors.centerIn: parent
                    width: parent.width - 20
                    horizontalAlignment: Text.AlignHCenter
                    text: Bridge.tr("Hero.Max_level", Bridge.lang)
                    font.pixelSize: 22
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    color: Theme.gold
                }
            }
            GameButton {
                objectName: "chose_b"
                visible: page.choseB.p.visible === true
                x: parent.width / 2 + 8
                width: parent.width / 2 - 8
                height: 74
                op: "Hero_full_info.Chose"
                label: Bridge.tr("Hero.Choose", Bridge.lang)
                labelSize: 26
                light: Theme.blue; deep: Theme.blueDeep
            }
        }
    }

    // A hero not owned: how to get it.
    Item {
        objectName: page.lockedEl.p.visible === true ? "block" : ""
        visible: page.lockedEl.p.visible === true
        y: stats.y + stats.height + 12
        width: parent.width
        height: parent.height - y
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: "#90140a3a"
            border.color: "#7a63e0"
            border.width: 2
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 28
            spacing: 4
            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Bridge.tr("Hero.Locked", Bridge.lang)
                font.pixelSize: 21
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                color: Theme.gold
            }
            GameText {
                objectName: "block_t"
                visible: text !== ""
                width: parent.width
                height: Math.min(implicitHeight, 66)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                text: (page.texts.block_t.p.text || "")
                font.pixelSize: 17
                font.bold: false
                fontSizeMode: Text.Fit
                minimumPixelSize: 11
                outlined: false
            }
        }
    }
}
