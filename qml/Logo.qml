import QtQuick
import Chestbound

// The game's name, drawn large in gold with a thick outline.
Item {
    width: 460
    height: 130
    Text {
        id: shadowText
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 7
        text: "Chestbound"
        font.family: "DejaVu Sans"
        font.bold: true
        font.pixelSize: 74
        color: "#80000000"
    }
    Text {
        anchors.centerIn: parent
        text: "Chestbound"
        font.family: "DejaVu Sans"
        font.bold: true
        font.pixelSize: 74
        color: Theme.gold
        style: Text.Outline
        styleColor: Theme.outline
    }
    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        text: "Chestbound"
        font.family: "DejaVu Sans"
        font.bold: true
        font.pixelSize: 74
        color: "#fff1b0"
        opacity: 0.55
        clip: true
        height: 40
        verticalAlignment: Text.AlignTop
    }
}
