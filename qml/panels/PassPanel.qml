import QtQuick
import Chestbound

// Page of the navigation; its contents come with the component that fills it.
PanelBase {
    field: "pass_panel"
    PageFrame {
        titleKey: "Page.Pass"
        icon: "Items/pass"
    }
}
