import QtQuick
import Chestbound

// One balance counter: an item picture on a dark pill with its amount, in full and centred. The
// strip sets the width and the size of the digits (the same for every pill).
Item {
    id: pill
    property string icon: ""
    property string value: "0"
    // What the amount counts, for a screen reader ("Coins").
    property string wordKey: ""
    Accessible.role: Accessible.StaticText
    Accessible.name: Bridge.tr(wordKey, Bridge.lang) + " " + value
    property real digitSize: 19
    // Room the pill needs besides its digits: the picture's part and the padding.
    readonly property real frame: 34
    width: 80
    height: 44
    Rounded {
        x: 12; y: 6
        width: parent.width - 12; height: parent.height - 12
        corner: height / 2
        color: "#b0140a3a"
        border.color: "#7a63e0"
        border.width: 2
    }
    // The digits' width share (1: as drawn; less: narrower letters).
    property real narrow: 1
    GameText {
        x: 28
        // Laid out wider by the share and drawn narrower by it, so it fills its room exactly.
        width: (parent.width - x - 6) / pill.narrow
        transform: Scale { xScale: pill.narrow }
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: pill.value
        font.pixelSize: pill.digitSize
        fixedSize: true
        elide: Text.ElideNone
    }
    Image {
        x: 0
        anchors.verticalCenter: parent.verticalCenter
        width: 30; height: 30
        source: Bridge.art(pill.icon)
        sourceSize.width: 96; sourceSize.height: 96
        fillMode: Image.PreserveAspectFit
    }
}
