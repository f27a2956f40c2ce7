import QtQuick
import Chestbound

PanelBase {
    id: panel
    field: "hero_panel"
    // Built the first time the page is opened, so that it adds nothing to the start.
    property bool opened: false
    onVisibleChanged: if (visible) opened = true
    PageFrame {
        titleKey: "Page.Heroes"
        placeholder: false
        Loader {
            anchors.fill: parent
            active: panel.opened
            sourceComponent: HeroRoster {}
        }
    }
}
