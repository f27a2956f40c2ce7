import QtQuick
import Chestbound

// The statistics page, with the control that opens the name and avatar panel.
PanelBase {
    field: "statistics_panel"
    StatsPage {
        GameButton {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            width: 340; height: 70
            op: "Name_panel.Open"
            label: Bridge.tr("Name.Title_change", Bridge.lang)
            labelSize: 21
            light: Theme.blue; deep: Theme.blueDeep
        }
    }
}
