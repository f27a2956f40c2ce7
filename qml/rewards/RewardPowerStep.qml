import QtQuick
import Chestbound
import "../widgets"

// The power-gain step: the power card and the amount gained.
Item {
    property bool shown: false
    signal appeared()
    visible: shown
    anchors.centerIn: parent
    anchors.verticalCenterOffset: -20
    width: 420; height: 540
    onVisibleChanged: if (visible) { gain.restart(); appeared() }
    GameText {
        objectName: "step_name_t"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: powerCard.top
        anchors.bottomMargin: 4
        width: 420
        horizontalAlignment: Text.AlignHCenter
        text: Bridge.el("Add_reward.step_name_t").p.text
        font.pixelSize: 34
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
    }
    AddPowerCard { id: powerCard; anchors.top: parent.top; anchors.horizontalCenter: parent.horizontalCenter }
    Row {
        anchors.top: powerCard.bottom
        anchors.topMargin: 22
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Image {
            width: 72; height: 72
            source: Bridge.art("Items/power")
            sourceSize.width: 128; sourceSize.height: 128
        }
        GameText {
            id: gainText
            objectName: "amount"
            anchors.verticalCenter: parent.verticalCenter
            text: Bridge.el("Add_reward.count_power_t").p.text
            color: Theme.gold
            font.pixelSize: 66
        }
    }
    NumberAnimation { id: gain; target: gainText; property: "scale"; from: 2.2; to: 1; duration: 320; easing.type: Easing.OutBack }
}
