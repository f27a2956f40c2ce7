import QtQuick
import Chestbound

// A small pill with one word on it (class, rarity).
Rectangle {
    id: tag
    property alias text: label.text
    property color tint: "#7a63e0"
    // What a screen reader says, when it is more than the word shown.
    property string spoken: ""
    property real maxWidth: 220
    width: Math.min(maxWidth, label.implicitWidth + 28)
    height: 34
    radius: 17
    color: "#b0140a3a"
    border.color: tint
    border.width: 3
    GameText {
        id: label
        anchors.centerIn: parent
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 19
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        color: Qt.lighter(tag.tint, 1.4)
        Accessible.name: tag.spoken !== "" ? tag.spoken : text
    }
}
