import QtQuick
import Chestbound

// A padlock drawn with shapes, for heroes not owned.
Item {
    width: 64
    height: 78
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: 42; height: 52
        radius: 21
        color: "transparent"
        border.color: Theme.outline
        border.width: 12
        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: width / 2
            color: "transparent"
            border.color: "#d8d2f0"
            border.width: 6
        }
    }
    Rectangle {
        y: 30
        width: parent.width; height: 48
        radius: 10
        border.color: Theme.outline
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffe27a" }
            GradientStop { position: 1; color: Theme.goldDeep }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 10; height: 18
            radius: 5
            color: Theme.outline
        }
    }
}
