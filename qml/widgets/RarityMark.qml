import QtQuick
import Chestbound

// A rarity's numeral on a dark disc ringed in its colour, so that no rarity is told by its
// colour alone. Hidden while the numeral is unknown; it grows with the player's text size.
Rectangle {
    id: badge
    property string mark: ""
    property color tint: Theme.gold
    property int size: 16
    visible: mark !== ""
    height: label.implicitHeight + 6
    width: Math.max(height, label.implicitWidth + 14)
    radius: height / 2
    color: "#e01a0f3a"
    border.color: tint
    border.width: 3
    GameText {
        id: label
        anchors.centerIn: parent
        text: badge.mark
        font.pixelSize: badge.size
        color: "#ffffff"
    }
}
