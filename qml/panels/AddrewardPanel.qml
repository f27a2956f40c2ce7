import QtQuick
import Chestbound

// Stand-in for the reward panel; the rewards layout replaces this file.
PanelBase {
    field: "addreward_panel"
    Rectangle { anchors.fill: parent; color: "#c0080320" }
}
