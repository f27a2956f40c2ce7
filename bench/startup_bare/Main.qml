import QtQuick
import QtQuick.Window

Window {
    width: 432
    height: 768
    visible: true
    color: "#2a1460"
    Text {
        anchors.centerIn: parent
        text: "Ready"
        color: "white"
        font.bold: true
        font.pixelSize: 40
    }
}
