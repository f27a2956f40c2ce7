import QtQuick
import Chestbound

// Page of the navigation: the pass.
PanelBase {
    id: panel
    field: "pass_panel"
    PageFrame {
        titleKey: "Page.Pass"
        placeholder: false
        PassPage { shown: panel.visible }
    }
}
