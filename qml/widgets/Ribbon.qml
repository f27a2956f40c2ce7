import QtQuick
import Chestbound

// The orange title ribbon of a page or overlay.
Item {
    id: ribbon
    property alias text: label.text
    implicitWidth: label.implicitWidth + 80
    height: 62
    Rounded {
        x: 0; y: 6; width: parent.width; height: parent.height
        corner: 18
        color: Theme.shadow
    }
    Rounded {
        anchors.fill: parent
        corner: 18
        border.color: Theme.outline
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffb347" }
            GradientStop { position: 1; color: "#f0641e" }
        }
        Rounded {
            x: 6; y: 4; width: parent.width - 12; height: parent.height * 0.42
            corner: 14
            color: "#40ffffff"
        }
    }
    GameText {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, ribbon.width - 30)
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 30
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
    }
}
