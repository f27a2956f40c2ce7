import QtQuick
import Chestbound

// A square tile of the main panel: a picture on a glossy card and a short word under it.
Item {
    id: tile
    property string op: ""
    property string icon: ""
    property string labelKey: ""
    property color light: Theme.cardTop
    property color deep: Theme.cardBottom
    // Said after the name when something waits there ("a free gift is waiting").
    property string note: ""
    width: 96
    height: 112
    GameButton {
        id: face
        op: tile.op
        width: 92; height: 84
        anchors.horizontalCenter: parent.horizontalCenter
        radius: 20
        light: tile.light
        deep: tile.deep
        icon: tile.icon
        spoken: Bridge.tr(tile.labelKey, Bridge.lang) + (tile.note !== "" ? ", " + tile.note : "")
    }
    GameText {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: face.bottom
        anchors.topMargin: 4
        width: tile.width + 12
        horizontalAlignment: Text.AlignHCenter
        text: Bridge.tr(tile.labelKey, Bridge.lang)
        font.pixelSize: 17
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
    }
}
