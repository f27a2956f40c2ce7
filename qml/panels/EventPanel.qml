import QtQuick
import Chestbound

// The mode selection page.
PanelBase {
    id: page
    field: "event_panel"
    // Made the first time the page shows, so that the start of the game does not wait for it.
    property bool wanted: false
    onVisibleChanged: if (visible) wanted = true
    Loader {
        anchors.fill: parent
        active: page.wanted || page.visible
        sourceComponent: Component {
            ModesPage {}
        }
    }
}
