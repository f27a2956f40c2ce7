import QtQuick
import Chestbound

// The gifts overlay over the main panel. Its three gifts come with the gifts component.
PanelBase {
    field: "ads_panel"
    Rectangle { anchors.fill: parent; color: "#a0080320"; MouseArea { anchors.fill: parent } }
    Card {
        x: 40; y: 220; width: parent.width - 80; height: 500
        Column {
            anchors.centerIn: parent
            spacing: 20
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: Bridge.art("Items/cristal")
                width: 150; height: 150
                sourceSize.width: 256; sourceSize.height: 256
            }
            GameText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 380
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Bridge.tr("Page.Soon", Bridge.lang)
                color: Theme.textSoft
            }
        }
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190; width: 300
        text: Bridge.tr("Page.Gifts", Bridge.lang)
    }
    RoundButton {
        x: parent.width - 40 - width / 2 - 10; y: 196
        op: "Panel_Manager.Back"
        icon: "ui/Icon_close"
        light: Theme.red; deep: Theme.redDeep
    }
}
