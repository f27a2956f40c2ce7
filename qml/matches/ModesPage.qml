import QtQuick
import Chestbound

// The mode selection: twelve tiles with their picture and name; a new mode wears its marker
// (its first tap gives a gift), every other mode the event timer; the current mode is framed.
PageFrame {
    id: page
    titleKey: "Page.Modes"
    icon: "Items/ticket"
    placeholder: false

    Grid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        columns: 3
        columnSpacing: 10
        rowSpacing: 10
        Repeater {
            model: 12
            delegate: Item {
                id: tile
                objectName: "mode_" + index
                readonly property bool isNew: Bridge.el("Event_chose_panel.newGameEvent_" + index).p.visible === true
                readonly property bool current: Bridge.el("Event_chose_panel.icon_" + index).p.visible === true
                width: (page.width - 44 - 36 - 20) / 3
                height: 176
                GameButton {
                    anchors.fill: parent
                    op: "Event_chose_panel.Chose"
                    spoken: Bridge.tr("Event.Game_" + (index + 1), Bridge.lang)
                    args: [index]
                    radius: 18
                    light: tile.current ? "#ffd25a" : Theme.cardTop
                    deep: tile.current ? "#e08a1a" : Theme.cardBottom
                }
                ModePicture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    width: 88; height: 88
                    mode: index
                }
                Image {
                    visible: index >= 10
                    x: parent.width - 36; y: 6
                    width: 30; height: 30
                    source: Bridge.art("Items/ticket")
                    sourceSize.width: 64; sourceSize.height: 64
                }
                GameText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 96
                    width: parent.width - 10
                    height: 38
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    lineHeight: 0.9
                    text: Bridge.tr("Event.Game_" + (index + 1), Bridge.lang)
                    font.pixelSize: 15
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 11
                }
                GameText {
                    visible: !tile.isNew
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 134
                    width: parent.width - 12
                    height: 38
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    // The mode being played says so; the others when the next event comes.
                    text: tile.current ? Bridge.tr("Event.Current", Bridge.lang)
                                       : (Bridge.el("Event_chose_panel.newGameEvent_t_" + index).p.text || "")
                    // Light letters vanish on the current tile's gold: dark ones there.
                    color: tile.current ? "#3a1600" : Theme.textSoft
                    outlined: !tile.current
                    lineHeight: 0.9
                    font.pixelSize: 12
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 9
                }
                Rectangle {
                    visible: tile.isNew
                    objectName: tile.isNew ? "new_" + index : ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 138
                    width: Math.min(parent.width - 16, newText.implicitWidth + 20)
                    height: 32
                    radius: 16
                    color: Theme.red
                    border.color: Theme.outline
                    border.width: 3
                    GameText {
                        id: newText
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 10)
                        text: Bridge.tr("Event.New", Bridge.lang)
                        font.pixelSize: 16
                    }
                }
            }
        }
    }

    // The gift badges, shown for 2 seconds after a new mode's first tap.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        spacing: 8
        Repeater {
            model: 4
            delegate: Rectangle {
                visible: Bridge.el("Event_chose_panel.add_token_" + index).p.visible === true
                width: giftText.implicitWidth + 70
                height: 52
                radius: 26
                color: "#e0140a3a"
                border.color: Theme.gold
                border.width: 3
                Image {
                    x: 8; y: 4
                    width: 44; height: 44
                    source: Bridge.art("Items/token")
                    sourceSize.width: 96; sourceSize.height: 96
                }
                GameText {
                    id: giftText
                    x: 56
                    anchors.verticalCenter: parent.verticalCenter
                    text: Bridge.tr("Event.Gift", Bridge.lang)
                    color: Theme.gold
                    font.pixelSize: 20
                }
            }
        }
    }
}
