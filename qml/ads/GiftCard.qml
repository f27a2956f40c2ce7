import QtQuick
import Chestbound

// One of the three gifts: what it gives, and a watch button that greys out once it is taken.
Card {
    id: gift
    property int n: 0
    readonly property var look: Bridge.el("Ads_panel.reward_b_" + n)
    readonly property bool taken: look.p.sprite === "ui/Button_ok_off"
    readonly property var icons: ["Items/power", "Items/cristal", "Items/token_x2"]
    objectName: "gift_" + n
    height: 150
    light: taken ? "#4a4470" : "#6b4fe0"
    deep: taken ? "#2c2848" : "#3a22a0"

    Image {
        x: 18; anchors.verticalCenter: parent.verticalCenter
        width: 104; height: 104
        source: Bridge.art(gift.icons[gift.n])
        sourceSize.width: 256; sourceSize.height: 256
        opacity: gift.taken ? 0.45 : 1
    }
    GameText {
        x: 134; y: 24
        width: parent.width - 150
        font.pixelSize: 28
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        color: gift.taken ? Theme.textSoft : Theme.gold
        text: Bridge.tr("Ads.Gift_" + gift.n, Bridge.lang)
    }
    // The look the component chose: the watch button, or the taken mark.
    GameButton {
        objectName: "gift_button_" + gift.n
        x: 134; y: 72
        width: parent.width - 152; height: 58
        op: "Ads_panel.Show_ads_reward"
        args: [gift.n]
        light: gift.taken ? Theme.grey : Theme.green
        deep: gift.taken ? Theme.greyDeep : Theme.greenDeep
        icon: gift.taken ? "" : "ui/Icon_play"
        labelSize: 22
        label: Bridge.tr(gift.taken ? "Ads.Taken" : "Ads.Watch", Bridge.lang)
    }
}
