import QtQuick
import Chestbound

// What lies over the panels: the balance counters, the back button and the menu button, each
// shown as the navigation says.
Item {
    id: hud
    readonly property var strip: Bridge.el("Panel_Manager.score")
    readonly property var backB: Bridge.el("Panel_Manager.back_b")
    readonly property var menuB: Bridge.el("Panel_Manager.menu_b")

    // The main panel's player badge holds the left corner there (its picture ends at x 78).
    readonly property bool badgeShown: Bridge.el("Panel_Manager.main_panel").p.visible === true
    // The counters take the room the round buttons (and the badge) leave, centred in it.
    readonly property real stripLeft: backB.p.visible === true ? back.x + back.width + 4 : badgeShown ? 82 : 6
    // The main panel has a menu button of its own in the same corner: that room is always kept.
    readonly property real stripRight: menu.x - 4
    ScoreStrip {
        objectName: "score"
        visible: hud.strip.p.visible === true
        available: hud.stripRight - hud.stripLeft
        x: hud.stripLeft + (available - width) / 2
        y: 14
    }
    RoundButton {
        id: back
        objectName: "back_b"
        visible: hud.backB.p.visible === true
        x: 14; y: 12
        op: "Panel_Manager.Back"
        icon: "ui/Icon_back"
        light: Theme.blue; deep: Theme.blueDeep
    }
    RoundButton {
        id: menu
        objectName: "menu_b"
        visible: hud.menuB.p.visible === true
        x: parent.width - width - 14; y: 12
        op: "Menu_panel.Open"
        icon: "ui/Icon_menu"
    }
}
