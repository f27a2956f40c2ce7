import QtQuick
import Chestbound

// Page of the navigation: the booty road.
PanelBase {
    id: panel
    field: "rewards_panel"
    PageFrame {
        titleKey: "Page.Road"
        placeholder: false
        RoadPage { shown: panel.visible }
    }
}
