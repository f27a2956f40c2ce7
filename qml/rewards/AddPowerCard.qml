import QtQuick
import Chestbound

// The power-gain card: the hero's boxed icon and name, and the power bar filling tick by tick.
// Every number comes from Hero_add_power.
Item {
    id: root
    implicitWidth: 420
    implicitHeight: 420

    readonly property var icon: Bridge.el("Hero_add_power.icon_hero")
    readonly property var nameEl: Bridge.el("Hero_add_power.name_t")
    readonly property var levelEl: Bridge.el("Hero_add_power.power_lv_t")
    readonly property var powerText: Bridge.el("Hero_add_power.power_t")
    readonly property var bar: Bridge.el("Hero_add_power.slider_power")
    readonly property var fill: Bridge.el("Hero_add_power.slider_i")
    readonly property var ready: Bridge.el("Hero_add_power.anima_power")
    readonly property real fraction: {
        var p = bar.p
        var span = (p.max || 1) - (p.min || 0)
        return span > 0 ? Math.max(0, Math.min(1, ((p.value || 0) - (p.min || 0)) / span)) : 0
    }
    readonly property bool isReady: ready.p.visible === true

    onVisibleChanged: if (visible) pop.restart()
    SequentialAnimation {
        id: pop
        NumberAnimation { target: box; property: "scale"; from: 0.4; to: 1.1; duration: 240; easing.type: Easing.OutBack }
        NumberAnimation { target: box; property: "scale"; to: 1; duration: 120 }
    }
    // Every tick bumps the bar's number.
    Connections {
        target: root.powerText
        function onPChanged() { bump.restart() }
    }
    SequentialAnimation {
        id: bump
        NumberAnimation { target: number; property: "scale"; to: 1.25; duration: 40 }
        NumberAnimation { target: number; property: "scale"; to: 1; duration: 90 }
    }

    Card {
        anchors.fill: parent
        light: "#4a2fb8"; deep: "#23135f"
    }

    // The glow that says the hero can level up.
    Image {
        anchors.centerIn: box
        width: box.width * 1.9; height: width
        source: Bridge.art("Fx/glow")
        sourceSize.width: 256; sourceSize.height: 256
        opacity: root.isReady ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        // A few breaths, then still, glowing.
        SequentialAnimation on scale {
            running: (root.isReady && root.visible && Ambient.shown) && !Comfort.reducedMotion
            loops: 4
            NumberAnimation { from: 0.9; to: 1.1; duration: 600; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.1; to: 0.9; duration: 600; easing.type: Easing.InOutSine }
        }
    }

    Image {
        id: box
        anchors.horizontalCenter: parent.horizontalCenter
        y: 34
        width: 190; height: 190
        source: Bridge.art(root.icon.p.sprite || "")
        sourceSize.width: 256; sourceSize.height: 256
    }
    // The hero's level, on a badge at the portrait's corner.
    Rectangle {
        anchors.right: box.right
        anchors.bottom: box.bottom
        anchors.margins: -8
        width: 58; height: 58; radius: 29
        color: Theme.blue
        border.color: Theme.outline
        border.width: 4
        GameText {
            objectName: "power_lv_t"
            anchors.centerIn: parent
            text: root.levelEl.p.text || ""
            font.pixelSize: 30
        }
    }

    GameText {
        objectName: "name_t"
        anchors.horizontalCenter: parent.horizontalCenter
        y: box.y + box.height + 14
        width: parent.width - 30
        horizontalAlignment: Text.AlignHCenter
        text: root.nameEl.p.text || ""
        font.pixelSize: 32
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
    }

    // The power bar with its power icon.
    Item {
        x: 30; y: parent.height - 110
        width: parent.width - 60; height: 48
        Rectangle {
            x: 26; y: 6
            width: parent.width - 26; height: 38
            radius: 19
            color: "#1a0c46"
            border.color: Theme.outline
            border.width: 3
            Rectangle {
                x: 4; y: 4
                height: parent.height - 8
                width: Math.max(height, (parent.width - 8) * root.fraction)
                visible: root.fraction > 0
                radius: height / 2
                color: root.fill.p.color ? root.fill.p.color : "#ff41e7"
                Behavior on width { NumberAnimation { duration: 60 } }
                Behavior on color { ColorAnimation { duration: 250 } }
                Rectangle {
                    x: 5; y: 3; width: parent.width - 10; height: parent.height * 0.4
                    radius: height / 2
                    color: "#66ffffff"
                }
            }
            GameText {
                id: number
                anchors.centerIn: parent
                text: root.powerText.p.text || ""
                font.pixelSize: 24
            }
        }
        Image {
            x: -6; y: -4
            width: 56; height: 56
            source: Bridge.art("Items/power")
            sourceSize.width: 128; sourceSize.height: 128
        }
    }

    GameText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 52
        visible: root.isReady
        text: Bridge.tr("Card.LevelUp", Bridge.lang)
        color: Theme.green
        font.pixelSize: 24
        SequentialAnimation on scale {
            running: (root.isReady && root.visible && Ambient.shown) && !Comfort.reducedMotion
            loops: 5
            NumberAnimation { from: 1; to: 1.1; duration: 450 }
            NumberAnimation { from: 1.1; to: 1; duration: 450 }
        }
    }
}
