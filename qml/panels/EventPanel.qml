import QtQuick
import Chestbound

// The mode selection page.
PanelBase {
    field: "event_panel"
    ModesPage {}
}
