import QtQuick
import Chestbound

// The picture of one game mode.
Image {
    property int mode: 0
    source: Bridge.art("Event/Mode_" + mode)
    sourceSize.width: 256; sourceSize.height: 256
    fillMode: Image.PreserveAspectFit
    asynchronous: true
}
