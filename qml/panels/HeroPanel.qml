import QtQuick
import Chestbound

PanelBase {
    field: "hero_panel"
    PageFrame {
        titleKey: "Page.Heroes"
        placeholder: false
        HeroRoster { anchors.fill: parent }
    }
}
