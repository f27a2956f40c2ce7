import QtQuick
import Chestbound

// One roster card: the hero's icon on its rarity colour, its name, and either level, power and
// rank (owned) or a padlock. The active hero wears a mark. A press opens the detail page.
Item {
    id: card
    property int heroId: 0
    readonly property string comp: "Hero_info_chose_" + heroId
    readonly property var iconEl: Bridge.el(comp + ".icon")
    readonly property var nameEl: Bridge.el(comp + ".name_t")
    readonly property var rarityEl: Bridge.el(comp + ".rarity_i")
    readonly property var ownedEl: Bridge.el(comp + ".no_block")
    readonly property var choseEl: Bridge.el(comp + ".chose")
    readonly property var readyEl: Bridge.el(comp + ".icon_up_power_lv")
    readonly property var levelEl: Bridge.el(comp + ".power_lv_t")
    readonly property var powerEl: Bridge.el(comp + ".power_t")
    readonly property var barEl: Bridge.el(comp + ".slider_power")
    readonly property var fillEl: Bridge.el(comp + ".slider_i")
    readonly property var rankEl: Bridge.el(comp + ".rank_icon")
    readonly property bool owned: ownedEl.p.visible === true
    // Rarity 6 keeps no tint of its own: it shows in prism colours.
    readonly property bool special: !rarityEl.p.color
    readonly property color tint: special ? "#ff7ae0" : rarityEl.p.color
    objectName: "card_" + heroId
    width: 146
    height: 196

    GameButton {
        anchors.fill: parent
        op: "Hero_full_info.Open_panel"
        args: [card.heroId]
        spoken: (card.nameEl.p.text || "") + ", " + (card.owned ? Bridge.tr("Hero.Level", Bridge.lang) + " " + (card.levelEl.p.text || "")
                                                               : Bridge.tr("Access.Locked", Bridge.lang))
        radius: 20
        light: card.owned ? card.tint : "#5a5478"
        deep: card.owned ? Qt.darker(card.tint, 1.8) : "#2c2846"
    }
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 104; height: 104
        source: Bridge.art(card.iconEl.p.sprite || "")
        sourceSize.width: 256; sourceSize.height: 256
        fillMode: Image.PreserveAspectFit
        opacity: card.owned ? 1 : 0.45
    }
    Lock {
        visible: !card.owned
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        scale: 0.7
    }
    GameText {
        objectName: "name_t"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 116
        width: parent.width - 14
        horizontalAlignment: Text.AlignHCenter
        text: card.nameEl.p.text || ""
        font.pixelSize: 18
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }
    HeroBar {
        visible: card.owned
        x: 10; y: 148
        width: parent.width - 20
        height: 30
        slider: card.barEl
        label: card.powerEl.p.text || ""
        icon: "Items/power"
        fill: card.fillEl.p.color || Theme.gold
    }
    // Level and rank at the top corners of an owned card.
    Rectangle {
        visible: card.owned
        x: 6; y: 6
        width: 36; height: 36
        radius: 18
        border.color: Theme.outline
        border.width: 2
        color: Theme.blueDeep
        GameText {
            anchors.centerIn: parent
            text: card.levelEl.p.text || ""
            font.pixelSize: 19
        }
    }
    Image {
        visible: card.owned
        x: parent.width - width - 4; y: 4
        width: 40; height: 40
        source: Bridge.art(card.rankEl.p.sprite || "")
        sourceSize.width: 96; sourceSize.height: 96
        fillMode: Image.PreserveAspectFit
    }
    // Ready to level up: a green arrow badge.
    Rectangle {
        objectName: card.readyEl.p.visible === true ? "ready_" + card.heroId : ""
        visible: card.owned && card.readyEl.p.visible === true
        x: 6; y: 90
        width: 30; height: 30
        radius: 15
        color: Theme.green
        border.color: Theme.outline
        border.width: 2
        GameText { anchors.centerIn: parent; text: "▲"; font.pixelSize: 15 }
    }
    // The rarity's numeral, also on a locked card, whose colour is greyed.
    RarityMark {
        objectName: "rarity_mark"
        x: parent.width - width - 6; y: 90
        size: 15
        mark: card.rarityEl.p.mark || ""
        tint: card.tint
    }
    // The active hero.
    Rectangle {
        objectName: card.choseEl.p.visible === true ? "chose_" + card.heroId : ""
        visible: card.choseEl.p.visible === true
        anchors.fill: parent
        radius: 20
        color: "transparent"
        border.color: "#ffffff"
        border.width: 4
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -10
            width: 40; height: 22
            radius: 11
            color: Theme.gold
            border.color: Theme.outline
            border.width: 2
            GameText { anchors.centerIn: parent; text: "★"; font.pixelSize: 15 }
        }
    }
}
