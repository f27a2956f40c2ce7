import QtQuick
import Chestbound

// A first-session hint: a short bubble beside the control it explains, with its point towards
// it. A tap on it (or Enter, Return or Space while it has the focus) lets it go for good.
// `target` is the control, `side` where the bubble sits: "above", "below" or "right".
Item {
    id: bubble
    objectName: "guide_" + name
    property string name: ""
    property Item target: null
    property string side: "above"
    readonly property string message: Bridge.tr("Guide." + name, Bridge.lang)
    // The target's box in the parent's frame (the main panel does not move).
    readonly property rect box: target ? target.mapToItem(parent, 0, 0, target.width, target.height) : Qt.rect(0, 0, 0, 0)
    readonly property int gap: 16
    width: Math.min(parent.width - 40, 400)
    height: words.implicitHeight + got.implicitHeight + 34
    x: side === "right" ? Math.min(parent.width - width - 10, box.x + box.width + gap)
                        : Math.max(10, Math.min(parent.width - width - 10, box.x + box.width / 2 - width / 2))
    y: side === "above" ? box.y - height - gap
       : side === "below" ? box.y + box.height + gap
       : Math.max(10, box.y + box.height / 2 - height / 2)
    z: 50

    // The point towards the control.
    Rectangle {
        width: 26; height: 26
        rotation: 45
        color: "#fff6d8"
        border.color: Theme.outline; border.width: 3
        x: bubble.side === "right" ? -width / 2 + 2
           : Math.max(18, Math.min(bubble.width - 44, bubble.box.x + bubble.box.width / 2 - bubble.x - width / 2))
        y: bubble.side === "above" ? bubble.height - height / 2 - 2
           : bubble.side === "below" ? -height / 2 + 2
           : bubble.height / 2 - height / 2
    }
    Rounded {
        anchors.fill: parent
        corner: 18
        color: "#fff6d8"
        border.color: Theme.outline; border.width: 3
    }
    // Over the point's inner half, so the bubble reads as one shape.
    Rounded {
        anchors.fill: parent
        anchors.margins: 3
        corner: 15
        color: "#fff6d8"
    }
    GameText {
        id: words
        x: 16; y: 12
        width: parent.width - 32
        wrapMode: Text.WordWrap
        text: bubble.message
        color: "#2a165f"
        outlined: false
        font.pixelSize: 19
    }
    GameText {
        id: got
        anchors.right: parent.right; anchors.rightMargin: 16
        anchors.top: words.bottom; anchors.topMargin: 4
        text: Bridge.tr("Guide.Got", Bridge.lang)
        color: Theme.greenDeep
        outlined: false
        font.pixelSize: 17
    }
    Tappable {
        anchors.fill: parent
        ringRadius: 18
        Accessible.role: Accessible.Button
        Accessible.name: bubble.message
        onActivated: Bridge.press("Guide.Dismiss")
    }
}
