import QtQuick
import Chestbound

// The match screen. Its result rows come with the match component; the exit is here already
// (the navigation hides the back button on this page).
PanelBase {
    field: "play_panel"
    PageFrame {
        titleKey: "Page.Play"
        icon: "Items/ticket"
        GameButton {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            width: 260; height: 72
            op: "Play_panel.Close_panel"
            label: Bridge.tr("Page.Exit", Bridge.lang)
            light: Theme.green; deep: Theme.greenDeep
        }
    }
}
