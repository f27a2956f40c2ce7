import QtQuick
import Chestbound

// Page of the navigation; its contents come with the component that fills it.
PanelBase {
    field: "hero_panel"
    PageFrame {
        titleKey: "Page.Heroes"
        icon: "Hero_icon/Icon_hero_0"
    }
}
