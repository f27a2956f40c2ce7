import QtQuick
import Chestbound

// The statistics page: the player's icon and name, the nine tallies, and the control that opens
// the name panel.
PageFrame {
    id: page
    titleKey: "Page.Statistics"
    icon: "Items/booty"
    placeholder: false
    readonly property var icons: ["Items/booty", "Items/ticket", "Items/token", "Items/cristal", "Event/Mode_1",
                                  "Items/star_token", "Items/coin", "Event/Mode_0", "Chest/Chest_2_body"]

    Row {
        x: 6; y: 0
        spacing: 14
        Image {
            width: 84; height: 84
            source: Bridge.art(Bridge.el("Statistics_panel.icon_stats").p.sprite || "")
            sourceSize.width: 256; sourceSize.height: 256
        }
        GameText {
            anchors.verticalCenter: parent.verticalCenter
            width: page.width - 44 - 36 - 110
            text: Bridge.el("Statistics_panel.name_stats").p.text || ""
            font.pixelSize: 28
        }
    }
    Column {
        x: 0; y: 96
        spacing: 6
        Repeater {
            model: 9
            delegate: Rectangle {
                width: page.width - 44 - 36
                height: 50
                radius: 14
                color: index % 2 ? "#33140a3a" : "#55140a3a"
                Image {
                    x: 8; y: 5
                    width: 40; height: 40
                    source: Bridge.art(page.icons[index])
                    sourceSize.width: 96; sourceSize.height: 96
                    fillMode: Image.PreserveAspectFit
                }
                GameText {
                    x: 58
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 58 - value.width - 20
                    text: Bridge.tr("Stat.Title_" + index, Bridge.lang)
                    font.pixelSize: 19
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                }
                GameText {
                    id: value
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: Bridge.el("Statistics_panel.stat_t_" + index).p.text || "0"
                    color: Theme.gold
                    font.pixelSize: 22
                }
            }
        }
    }
}
