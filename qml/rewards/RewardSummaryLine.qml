import QtQuick
import Chestbound
import "../widgets"

// One line of the reward summary; `live` turns true when the summary comes up, and each line then
// slides in after the one above.
Item {
    id: line
    property int index: 0
    property string picture: ""
    property string heroPicture: ""
    property bool allowed: true
    property bool live: false
    readonly property var el: Bridge.el("Add_reward.reward_add_" + index)
    readonly property var amountEl: Bridge.el("Add_reward.reward_add_t_" + index)
    objectName: "reward_add_" + index
    visible: allowed && el.p.visible === true
    width: 460; height: 62
    onLiveChanged: if (live) slide.restart()
    transform: Translate { id: shift }
    SequentialAnimation {
        id: slide
        PropertyAction { target: shift; property: "x"; value: 520 }
        PauseAnimation { duration: 90 * Math.max(0, line.Positioner.index) }
        NumberAnimation { target: shift; property: "x"; to: 0; duration: 300; easing.type: Easing.OutBack }
    }
    Card { anchors.fill: parent; light: "#5a3fc8"; deep: "#2a1772"; radius: 20 }
    Image {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 50; height: 50
        source: line.heroPicture !== "" ? Bridge.art(line.heroPicture) : Bridge.art(line.picture)
        sourceSize.width: 128; sourceSize.height: 128
    }
    Image {
        visible: line.heroPicture !== ""
        x: 64
        anchors.verticalCenter: parent.verticalCenter
        width: 38; height: 38
        source: Bridge.art("Items/power")
        sourceSize.width: 128; sourceSize.height: 128
    }
    GameText {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        text: "+" + line.amountEl.p.text
        color: Theme.gold
        font.pixelSize: 32
    }
}
