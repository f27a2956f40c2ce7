import QtQuick
import Chestbound

// A panel of the navigation: shown while the navigation's element of that field is visible.
Item {
    property string field: ""
    readonly property var panelEl: Bridge.el("Panel_Manager." + field)
    objectName: field
    anchors.fill: parent
    visible: panelEl.p.visible === true
}
