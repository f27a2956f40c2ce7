import QtQuick
import Chestbound

// The statistics page, with the control that opens the name and avatar panel.
PanelBase {
    id: page
    field: "statistics_panel"
    // Made the first time the page shows, so that the start of the game does not wait for it.
    property bool wanted: false
    onVisibleChanged: if (visible) wanted = true
    Loader {
        anchors.fill: parent
        active: page.wanted || page.visible
        sourceComponent: Component {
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
    }
}
