import QtQuick
import Chestbound

// Page of the navigation; its contents come with the component that fills it.
PanelBase {
    field: "event_panel"
    PageFrame {
        titleKey: "Page.Modes"
        icon: "Items/ticket"
    }
}
