import QtQuick
import Chestbound

// One balance counter: an item picture on a dark pill with its amount.
Item {
    id: pill
    property string icon: ""
    property string value: "0"
    width: 112
    height: 44
    Rectangle {
        x: 16; y: 4
        width: parent.width - 16; height: parent.height - 8
        radius: height / 2
        color: "#b0140a3a"
        border.color: "#7a63e0"
        border.width: 2
        GameText {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 12
            width: parent.width - 40
            horizontalAlignment: Text.AlignRight
            text: pill.value
            font.pixelSize: 19
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
        }
    }
    Image {
        x: 0; y: 0
        width: 44; height: 44
        source: Bridge.art(pill.icon)
        sourceSize.width: 96; sourceSize.height: 96
        fillMode: Image.PreserveAspectFit
    }
}
