import QtQuick
import Chestbound

PanelBase {
    field: "rating_panel"
    PageFrame {
        titleKey: "Page.Rating"
        placeholder: false
        Leaderboard { anchors.fill: parent }
    }
}
