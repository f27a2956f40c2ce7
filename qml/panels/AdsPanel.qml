import QtQuick
import Chestbound

// The gifts overlay over the main panel: three gifts paid by one rewarded ad each, and the
// countdown to their renewal.
PanelBase {
    field: "ads_panel"
    Rectangle { anchors.fill: parent; color: "#a0080320"; MouseArea { anchors.fill: parent } }
    Card {
        id: frame
        x: 30; y: 190; width: parent.width - 60; height: 640
        Column {
            x: 20; y: 56
            width: parent.width - 40
            spacing: 16
            Repeater {
                model: 3
                GiftCard { n: index; width: frame.width - 40 }
            }
        }
        GameText {
            objectName: "gifts_timer"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 564
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 26
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            color: Theme.gold
            text: Bridge.el("Ads_panel.timer_t").p.text || ""
        }
        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 600
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 18
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            color: Theme.textSoft
            text: Bridge.tr("Ads.Hint", Bridge.lang)
        }
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 160; width: 300
        text: Bridge.tr("Page.Gifts", Bridge.lang)
    }
    RoundButton {
        x: parent.width - 30 - width / 2 - 10; y: 166
        op: "Panel_Manager.Back"
        icon: "ui/Icon_close"
        light: Theme.red; deep: Theme.redDeep
    }
}
