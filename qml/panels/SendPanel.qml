import QtQuick
import Chestbound

// Page of the navigation; its contents come with the component that fills it.
PanelBase {
    field: "send_panel"
    PageFrame {
        titleKey: "Menu.Feedback"
        icon: "ui/Icon_feedback"
    }
}
