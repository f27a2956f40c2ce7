import QtQuick
import Chestbound
import "../widgets"

// The power choice: the amount, and one entry for each owned hero to give it to.
Item {
    property bool shown: false
    visible: shown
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
                text: "+" + Bridge.el("Add_reward.count_power_add_panel_t").p.text
                color: Theme.gold
                font.pixelSize: 44
            }
        }
    }
    // No tap elsewhere goes on: the power waits for its hero.
    GameText {
        objectName: "pick_hero"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 220
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        text: Bridge.tr("AddReward.Pick_hero", Bridge.lang)
        color: Theme.gold
        font.pixelSize: 22
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
    }
    Flickable {
        x: 20; y: 256
        width: parent.width - 40
        height: parent.height - 286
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
                    readonly property var el: Bridge.el("Add_reward.hero_" + index)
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
                        // Only the heroes on offer.
                        source: entry.el.p.visible === true ? Bridge.art(Bridge.el("Add_reward.icon_sprite_" + index).p.sprite) : ""
                        sourceSize: Theme.artSize(width, height)
                    }
                    // The hero's level on the badge the power card shows it on: no words to translate.
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 4
                        width: 34; height: 34; radius: 17
                        color: Theme.blue
                        border.color: Theme.outline
                        border.width: 3
                        GameText {
                            objectName: "power_lv"
                            anchors.centerIn: parent
                            text: String(entry.el.p.power_lv || 1)
                            font.pixelSize: 18
                        }
                    }
                    Tappable {
                        id: press
                        anchors.fill: parent
                        ringRadius: 18
                        onActivated: Bridge.press("Add_reward.Chose_hero_add_power", [index])
                        spoken: Bridge.tr("Hero.Name_" + index, Bridge.lang)
                    }
                }
            }
        }
    }
}
