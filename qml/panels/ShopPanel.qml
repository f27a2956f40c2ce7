import QtQuick
import Chestbound

// Page of the navigation; its contents come with the component that fills it.
PanelBase {
    field: "shop_panel"
    PageFrame {
        titleKey: "Page.Shop"
        icon: "Items/coin"
    }
}
