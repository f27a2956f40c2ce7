import QtQuick
import Chestbound

// The statistics page. Its tallies come with the statistics component; the control that opens
// the name and avatar panel is here already.
PanelBase {
    field: "statistics_panel"
    PageFrame {
        titleKey: "Page.Statistics"
        icon: "Items/booty"
        GameButton {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            width: 340; height: 70
            op: "Name_panel.Open"
            label: Bridge.tr("Name.Title_change", Bridge.lang)
            labelSize: 21
            light: Theme.blue; deep: Theme.blueDeep
        }
    }
}
