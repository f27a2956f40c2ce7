import QtQuick
import Chestbound

// What lies over the panels: the balance counters, the back button and the menu button, each
// shown as the navigation says.
Item {
    id: hud
    readonly property var strip: Bridge.el("Panel_Manager.score")
    readonly property var backB: Bridge.el("Panel_Manager.back_b")
    readonly property var menuB: Bridge.el("Panel_Manager.menu_b")

    ScoreStrip {
        objectName: "score"
        visible: hud.strip.p.visible === true
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
    }
    RoundButton {
        objectName: "back_b"
        visible: hud.backB.p.visible === true
        x: 14; y: 12
        op: "Panel_Manager.Back"
        icon: "ui/Icon_back"
        light: Theme.blue; deep: Theme.blueDeep
    }
    RoundButton {
        objectName: "menu_b"
        visible: hud.menuB.p.visible === true
        x: parent.width - width - 14; y: 12
        op: "Menu_panel.Open"
        icon: "ui/Icon_menu"
    }
}
