import QtQuick
import Chestbound

// A panel of the navigation: shown while the navigation's element of that field is visible.
Item {
    property string field: ""
    readonly property var panelEl: Bridge.el("Panel_Manager." + field)
    objectName: field
    anchors.fill: parent
    visible: panelEl.p.visible === true
    // A screen reader names the screen by its title.
    readonly property string titleKey: ({
        "name_panel": "Name.Title_new", "main_panel": "Access.Main", "statistics_panel": "Page.Statistics",
        "hero_panel": "Page.Heroes", "rewards_panel": "Page.Road", "event_panel": "Page.Modes",
        "shop_panel": "Page.Shop", "hero_info_panel": "Page.Hero", "pass_panel": "Page.Pass",
        "play_panel": "Access.Matches", "addreward_panel": "Access.Reward", "rules_panel": "Menu.Rules",
        "rating_panel": "Page.Rating", "send_panel": "Menu.Feedback", "ads_panel": "Page.Gifts",
        "menu_panel": "Menu.Title", "language_panel": "Language.Title" })[field] || ""
    Accessible.role: Accessible.Pane
    Accessible.name: Bridge.tr(titleKey, Bridge.lang)
}
