import QtQuick
import Chestbound

// Page of the navigation; its contents come with the component that fills it.
PanelBase {
    field: "hero_info_panel"
    PageFrame {
        titleKey: "Page.Hero"
        icon: "Hero/Hero_0_0"
    }
}
