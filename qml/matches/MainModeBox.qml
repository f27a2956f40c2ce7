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
        spoken: Bridge.tr("Page.Modes", Bridge.lang) + ", " + modeName.text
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
        id: modeName
        x: picture.width + 12; y: 6
        width: box.width - x - 16
        height: 42
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        lineHeight: 0.8
        text: Bridge.el("Event_chose_panel.name_event_t").p.text || ""
        font.pixelSize: 18
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
    }
    // The scene's place for ticking texts while it rests (see MainScene), and where this box lies
    // in it: the box's offset from the scene, found while nothing on the way is turned, scaled,
    // faded or hidden (else the countdown stays inside the box).
    readonly property var rest: {
        var x = 0, y = 0
        for (var p = box; p; p = p.parent) {
            if (p.tickHost !== undefined)
                return p.tickHost ? { host: p.tickHost, x: x, y: y } : null
            if (!p.visible || p.opacity !== 1 || p.scale !== 1 || p.rotation !== 0) return null
            x += p.x
            y += p.y
        }
        return null
    }
    GameText {
        // It changes every second. While the scene rests it is drawn above the scene's cached
        // picture, at the same place, instead of inside it: a tick then redraws the text alone.
        readonly property real ox: picture.width + 12
        readonly property real oy: 50
        parent: box.rest ? box.rest.host : box
        x: (box.rest ? box.rest.x : 0) + ox
        y: (box.rest ? box.rest.y : 0) + oy
        width: box.width - ox - 8
        height: box.height - 56
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        lineHeight: 0.85
        // Read only while the box shows, so that a hidden main panel is not redrawn for it.
        text: box.visible ? Bridge.el("Event_chose_panel.newGameEvent_t_12").p.text || "" : ""
        color: "#fff6e0"
        font.pixelSize: 13
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
    }
    Rectangle {
        objectName: "newEvent_main"
        visible: Bridge.el("Event_chose_panel.newEvent_main").p.visible === true
        x: box.width - 22; y: -12
        width: 30; height: 30
        radius: 15
        color: Theme.red
        border.color: Theme.outline
        border.width: 3
        GameText { anchors.centerIn: parent; text: "!"; font.pixelSize: 18 }
    }
}
