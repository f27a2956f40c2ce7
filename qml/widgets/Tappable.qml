import QtQuick
import Chestbound

// A press by pointer or keyboard: a tap, or Enter, Return or Space while it holds the keyboard
// focus (Tab and Shift+Tab move the focus; a ring shows where it is). Under an overlay, the review
// prompt or an ad the main scene disables it, so keys reach only what is on top.
MouseArea {
    id: area
    signal activated()
    // The operation a press sends, when it is only that: a play script's tap finds the button by it.
    property string op: ""
    property var args: []
    function fire() {
        if (op !== "") Bridge.press(op, args)
        area.activated()
    }
    property real ringRadius: 14
    activeFocusOnTab: true
    onClicked: area.fire()
    // What a screen reader says for it, in the player's language.
    property string spoken: ""
    Accessible.role: Accessible.Button
    Accessible.name: area.spoken
    Accessible.focusable: true
    // A screen reader's press is a key's press: only what is on top (enabled) takes it.
    Accessible.onPressAction: if (area.enabled) area.fire()
    // A button that goes out of sight lets the focus go: a key must not press what is not there.
    onVisibleChanged: if (!visible && activeFocus) focus = false
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            if (!event.isAutoRepeat && area.visible) area.fire()
            event.accepted = true
        }
    }
    // The ring, built only while the focus is here.
    Loader {
        anchors.fill: parent
        anchors.margins: -5
        active: area.activeFocus
        sourceComponent: Rectangle {
            radius: area.ringRadius + 5
            color: "transparent"
            border.color: Theme.focusRing
            border.width: 4
        }
    }
}
