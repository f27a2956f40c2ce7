import QtQuick
import Chestbound

// Page of the navigation: the shop.
PanelBase {
    field: "shop_panel"
    PageFrame {
        titleKey: "Page.Shop"
        placeholder: false
        ShopPage {}
    }
}
