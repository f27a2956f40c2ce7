import QtQuick
import Chestbound

// The current mode on the main panel: its picture, name and the event timer; a tap opens the
// selection, whose marker shows while any mode is new.
Item {
    id: box
    width: 300
    height: 112
    GameButton {
        anchors.fill: parent
        op: "Event_chose_panel.Open"
        radius: 20
        light: "#ffb347"; deep: "#e0602a"
    }
    Repeater {
        model: 12
        ModePicture {
            x: 10; y: 12
            width: 86; height: 86
            mode: index
            visible: Bridge.el("Event_chose_panel.icon_" + index).p.visible === true
        }
    }
    GameText {
        x: picture.width + 14; y: 10
        width: box.width - x - 8
        text: Bridge.el("Event_chose_panel.name_event_t").p.text || ""
        font.pixelSize: 21
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
    }
    GameText {
        x: picture.width + 14; y: 40
        width: box.width - x - 8
        height: box.height - 46
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        verticalAlignment: Text.AlignVCenter
        text: Bridge.el("Event_chose_panel.newGameEvent_t_12").p.text || ""
        color: "#fff6e0"
        font.pixelSize: 14
    }
    Rectangle {
        objectName: "newEvent_main"
        visible: Bridge.el("Event_chose_panel.newEvent_main").p.visible === true
        x: box.width - 34; y: -8
        width: 34; height: 34
        radius: 17
        color: Theme.red
        border.color: Theme.outline
        border.width: 3
        GameText { anchors.centerIn: parent; text: "!"; font.pixelSize: 20 }
    }
}
