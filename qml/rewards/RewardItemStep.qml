import QtQuick
import Chestbound
import "../widgets"

// One item of the reward panel: a big picture, its amount on a plate, a pop as it appears.
Item {
    id: step
    property int index: 0
    property string picture: ""
    property var amount: null
    property color amountColor: Theme.gold
    readonly property var stepEl: Bridge.el("Add_reward.reward_" + index)
    // What the item is, named by the game; the pass card has its own line instead.
    property bool named: true
    signal appeared()
    objectName: "reward_" + index
    visible: stepEl.p.visible === true
    anchors.centerIn: parent
    anchors.verticalCenterOffset: -60
    width: 420; height: 440
    onVisibleChanged: if (visible) { popIn.restart(); appeared() }

    SequentialAnimation {
        id: popIn
        ParallelAnimation {
            NumberAnimation { target: pic; property: "scale"; from: 0.2; to: 1.18; duration: 280; easing.type: Easing.OutBack }
            NumberAnimation { target: pic; property: "rotation"; from: -20; to: 0; duration: 380; easing.type: Easing.OutBack }
            NumberAnimation { target: amountText; property: "scale"; from: 2.4; to: 1; duration: 340; easing.type: Easing.OutCubic }
            NumberAnimation { target: amountText; property: "opacity"; from: 0.3; to: 1; duration: 200 }
        }
        NumberAnimation { target: pic; property: "scale"; to: 1; duration: 140 }
    }
    Image {
        anchors.centerIn: pic
        width: 400; height: 400
        source: Bridge.art("Fx/glow")
        sourceSize.width: 256; sourceSize.height: 256
        SequentialAnimation on opacity {
            running: (step.visible && Ambient.shown) && !Comfort.reducedMotion
            loops: 3
            NumberAnimation { from: 0.7; to: 1; duration: 800; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1; to: 0.7; duration: 800; easing.type: Easing.InOutSine }
        }
    }
    Image {
        id: pic
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: 260; height: 260
        source: Bridge.art(step.picture)
        sourceSize.width: 256; sourceSize.height: 256
        SequentialAnimation on y {
            running: (step.visible && Ambient.shown) && !Comfort.reducedMotion
            loops: 3
            NumberAnimation { from: 20; to: 4; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { from: 4; to: 20; duration: 900; easing.type: Easing.InOutSine }
        }
    }
    // The amount on a dark plate, so that every colour reads on every background.
    Rectangle {
        visible: amountText.text !== ""
        anchors.centerIn: amountText
        width: amountText.implicitWidth + 56; height: amountText.implicitHeight + 8
        radius: height / 2
        color: "#b0120838"
        border.color: step.amountColor
        border.width: 3
        scale: amountText.scale
    }
    GameText {
        id: amountText
        objectName: "amount"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: pic.bottom
        anchors.topMargin: 36
        text: step.amount ? step.amount.p.text : ""
        color: step.amountColor
        font.pixelSize: 76
        style: Text.Outline
        styleColor: "#2a0c50"
    }
    GameText {
        objectName: "step_name_t"
        visible: step.named
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: pic.top
        anchors.bottomMargin: 6
        width: 420
        horizontalAlignment: Text.AlignHCenter
        text: Bridge.el("Add_reward.step_name_t").p.text
        font.pixelSize: 36
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 18
        color: "#ffffff"
    }
}
