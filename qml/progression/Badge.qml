import QtQuick
import Chestbound

// A red "!" on the top right corner of its parent: something waits there.
Rounded {
    property bool shown: false
    visible: shown
    x: parent.width - width + 6; y: -8
    z: 5
    width: 34; height: 34
    corner: 17
    color: Theme.red
    border.color: Theme.outline
    border.width: 3
    GameText { anchors.centerIn: parent; text: "!"; font.pixelSize: 22 }
}
