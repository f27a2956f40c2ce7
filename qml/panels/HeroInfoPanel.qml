import QtQuick
import Chestbound

PanelBase {
    field: "hero_info_panel"
    PageFrame {
        titleKey: "Page.Hero"
        placeholder: false
        HeroDetail { anchors.fill: parent }
    }
}
