import QtQuick
import Chestbound

// The main panel: counters on top (the navigation's strip), the menu button, the chest area in
// the middle, the pages around it and the play button at the bottom.
PanelBase {
    id: main
    field: "main_panel"

    RoundButton {
        objectName: "main_menu_b"
        x: parent.width - width - 14; y: 12
        op: "Menu_panel.Open"
        icon: "ui/Icon_menu"
    }

    PlayerBadge {
        objectName: "player_badge"
        x: 6; y: 8
    }

    Column {
        x: 14; y: 96
        spacing: 10
        SideButton {
            id: roadButton
            op: "Rewards_panel.Open"; icon: "Items/booty"; labelKey: "Page.Road"
            note: roadBadge.shown ? Bridge.tr("Access.RewardWaiting", Bridge.lang) : ""
            Badge { id: roadBadge; shown: Bridge.el("Rewards_panel.reward_add").p.visible === true }
        }
        SideButton {
            op: "Pass_panel.Open"; icon: "Items/pass"; labelKey: "Page.Pass"
            Badge { objectName: "pass_badge"; shown: Bridge.el("Pass_panel.reward_add").p.visible === true }
        }
        SideButton {
            op: "Ads_panel.Open"; icon: "Items/cristal"; labelKey: "Page.Gifts"
            light: "#ff7ac8"; deep: "#c2318f"
            note: giftsBadge.visible ? Bridge.tr("Access.GiftsWaiting", Bridge.lang).arg(giftsCount.text) : ""
            // How many gifts are waiting.
            Rounded {
                id: giftsBadge
                objectName: "gifts_badge"
                visible: Bridge.el("Ads_panel.count_ads").p.visible === true
                x: parent.width - width + 4; y: -6
                width: 34; height: 34; corner: 17
                color: Theme.red
                border.color: Theme.outline; border.width: 3
                GameText { id: giftsCount; anchors.centerIn: parent; font.pixelSize: 20; text: Bridge.el("Ads_panel.count_ads_t").p.text || "" }
            }
        }
    }
    Column {
        x: parent.width - 110; y: 96
        spacing: 10
        SideButton {
            op: "Shop_panel.Open"; icon: "Items/coin"; labelKey: "Page.Shop"
            light: "#4fd0ff"; deep: "#1f7fd8"
            note: shopBadge.shown ? Bridge.tr("Access.FreeGiftWaiting", Bridge.lang) : ""
            Badge { id: shopBadge; shown: Bridge.el("Shop_panel.free").p.visible === true }
        }
        SideButton { op: "Rating_panel.Open"; icon: "rank/rank_30"; labelKey: "Page.Rating" }
        SideButton { op: "Statistics_panel.Open"; icon: "Items/star"; labelKey: "Page.Statistics" }
    }

    ChestPanel {
        id: chests
        x: 120; y: 110
        width: parent.width - 240
        height: 520
    }

    ProgressSummary {
        x: 14; y: 638
        width: parent.width - 28
        height: 54
    }

    Card {
        id: dock
        x: 14; y: 700
        width: parent.width - 28
        height: 236
        light: "#4a2fb8"; deep: "#2a1874"
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            spacing: 16
            ActiveHeroCard { id: heroCard }
            MainModeBox { width: dock.width - 28 - 240 - 16; height: 96 }
        }
        Stepper {
            id: stepper
            x: 14; y: 156
        }
        GameButton {
            id: playButton
            x: stepper.x + stepper.width + 12
            y: 146
            width: dock.width - x - 14; height: 76
            op: "Play_panel.Check_start_game"
            label: Bridge.tr("Page.Play", Bridge.lang)
            labelSize: 34
            light: Theme.green; deep: Theme.greenDeep
            icon: "ui/Icon_play"
        }
    }

    // A new player's first hints, one at a time, each beside its control (the game says which is
    // due, and never over a reward or an ad).
    readonly property var guideHint: Bridge.el("Guide.hint")
    Loader {
        anchors.fill: parent
        z: 50
        active: main.guideHint.p.visible === true && (main.guideHint.p.name || "") !== ""
        sourceComponent: Item {
            readonly property string name: main.guideHint.p.name || ""
            GuideBubble {
                name: parent.name
                target: name === "Play" ? playButton : name === "Chest" ? chests.meters
                      : name === "Road" ? roadButton : heroCard
                side: name === "Chest" ? "below" : name === "Road" ? "right" : "above"
            }
        }
    }
}
