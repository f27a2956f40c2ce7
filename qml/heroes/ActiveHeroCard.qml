import QtQuick
import Chestbound

// The active hero on the main panel: portrait in the worn look, name, level and rank with booty.
// A press opens the roster; the badge counts heroes ready to level up.
Item {
    id: card
    readonly property var portrait: Bridge.el("Hero_main_panel_info.hero_tr")
    readonly property var nameEl: Bridge.el("Hero_main_panel_info.name_t")
    readonly property var levelEl: Bridge.el("Hero_main_panel_info.power_lv_t")
    readonly property var bootyEl: Bridge.el("Hero_main_panel_info.booty_t")
    readonly property var rankEl: Bridge.el("Hero_main_panel_info.rank_icon")
    readonly property var badge: Bridge.el("Hero_check_index.count_hero_up_lv")
    readonly property var badgeText: Bridge.el("Hero_check_index.count_hero_up_lv_t")
    objectName: "active_hero"
    width: 240
    height: 112

    GameButton {
        id: face
        width: parent.width; height: 96
        op: "Hero_check_index.Open"
        spoken: Bridge.tr("Page.Heroes", Bridge.lang) + ", " + (card.nameEl.p.text || "") + ", "
                + Bridge.tr("Hero.Level", Bridge.lang) + " " + (card.levelEl.p.text || "")
        radius: 20
        light: "#ffb347"; deep: "#e0602a"
    }
    Image {
        objectName: "active_hero_tr"
        x: 2; y: -14
        width: 104; height: 104
        source: Bridge.art(card.portrait.p.sprite || "")
        sourceSize.width: 256; sourceSize.height: 256
        fillMode: Image.PreserveAspectFit
    }
    Column {
        x: 106; y: 8
        width: parent.width - 112
        spacing: 2
        GameText {
            objectName: "active_name_t"
            width: parent.width
            text: card.nameEl.p.text || ""
            font.pixelSize: 19
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
        Row {
            spacing: 6
            Rectangle {
                width: 32; height: 32
                radius: 16
                color: Theme.blueDeep
                border.color: Theme.outline
                border.width: 2
                GameText {
                    objectName: "active_power_lv_t"
                    anchors.centerIn: parent
                    text: card.levelEl.p.text || ""
                    font.pixelSize: 17
                }
            }
            Image {
                width: 34; height: 34
                source: Bridge.art(card.rankEl.p.sprite || "")
                sourceSize.width: 96; sourceSize.height: 96
                fillMode: Image.PreserveAspectFit
            }
            GameText {
                objectName: "active_booty_t"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 50)
                text: card.bootyEl.p.text || ""
                font.pixelSize: 17
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
            }
        }
    }
    GameText {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: face.bottom
        anchors.topMargin: 2
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Bridge.tr("Page.Heroes", Bridge.lang)
        font.pixelSize: 17
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
    }
    // Heroes ready to level up.
    Rounded {
        objectName: card.badge.p.visible === true ? "count_hero_up_lv" : ""
        visible: card.badge.p.visible === true
        x: parent.width - 22; y: -12
        width: 34; height: 34
        corner: 17
        color: Theme.red
        border.color: Theme.outline
        border.width: 3
        GameText {
            objectName: "count_hero_up_lv_t"
            anchors.centerIn: parent
            text: card.badgeText.p.text || ""
            font.pixelSize: 18
        }
    }
}
