import QtQuick
import Chestbound

// Page of the navigation; its contents come with the component that fills it.
PanelBase {
    field: "rewards_panel"
    PageFrame {
        titleKey: "Page.Road"
        icon: "Items/booty"
    }
}
