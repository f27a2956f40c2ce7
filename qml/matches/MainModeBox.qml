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
    // The current mode: the one whose picture element is shown.
    readonly property int current: {
        for (var i = 0; i < 12; ++i)
            if (Bridge.el("Event_chose_panel.icon_" + i).p.visible === true) return i
        return 0
    }
    ModePicture {
        id: picture
        x: 8; y: 8
        width: box.height - 16; height: width
        mode: box.current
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
