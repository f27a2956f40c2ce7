import QtQuick
import Chestbound
import "../widgets"

// The item counter of a chest: how many main, then bonus, steps are still to come.
Item {
    objectName: "count_item"
    // Not while the closed chest waits for its tap.
    property bool chestClosed: false
    readonly property var counter: Bridge.el("Add_reward.count_item")
    visible: counter.p.visible === true && !chestClosed
    anchors.right: parent.right
    anchors.rightMargin: 18
    y: 24
    // The label at its full size beside the badge (84) and the margin (12); the card grows to the
    // left, where nothing lies while items come.
    width: Math.min(280, Math.max(200, Math.ceil(labelSize.advanceWidth) + 96)); height: 92
    TextMetrics {
        id: labelSize
        font.family: Bridge.font
        font.bold: true
        font.pixelSize: 20
        text: Bridge.el("Add_reward.count_t").p.text || ""
    }
    Card {
        anchors.fill: parent
        light: "#3a2490"; deep: "#1d0f55"
    }
    // The badge takes the game's tint: red while main items come, yellow for bonus items.
    Rectangle {
        id: counterIcon
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 62; height: 62; radius: 31
        color: Bridge.el("Add_reward.item_coint_i").p.color || Theme.red
        border.color: Theme.outline
        border.width: 3
        Behavior on color { ColorAnimation { duration: 200 } }
        Rectangle {
            x: 8; y: 5; width: parent.width - 16; height: parent.height * 0.42; radius: height / 2
            color: "#55ffffff"
        }
        Image {
            anchors.centerIn: parent
            width: 40; height: 40
            source: Bridge.art("Fx/star")
            sourceSize.width: 128; sourceSize.height: 128
        }
    }
    GameText {
        objectName: "count_t"
        anchors.left: counterIcon.right
        anchors.leftMargin: 10
        y: 10
        width: parent.width - x - 12
        text: Bridge.el("Add_reward.count_t").p.text
        font.pixelSize: 20
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
        color: Theme.textSoft
    }
    GameText {
        id: countNumber
        objectName: "item_count_t"
        anchors.left: counterIcon.right
        anchors.leftMargin: 10
        y: 34
        text: Bridge.el("Add_reward.item_count_t").p.text
        font.pixelSize: 42
        Connections {
            target: Bridge.el("Add_reward.item_count_t")
            function onPChanged() { tick.restart() }
        }
        SequentialAnimation {
            id: tick
            NumberAnimation { target: countNumber; property: "scale"; to: 1.45; duration: 90 }
            NumberAnimation { target: countNumber; property: "scale"; to: 1; duration: 160; easing.type: Easing.OutBack }
        }
    }
}
