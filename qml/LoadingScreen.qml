import QtQuick
import Chestbound

// The loading screen: the game's name, a chest emblem, the progress bar and its percentage.
Item {
    id: screen
    readonly property var slider: Bridge.el("LoadData.load_slider")
    readonly property var percent: Bridge.el("LoadData.load_t")

    Backdrop { anchors.fill: parent }

    Logo {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
    }
    Image {
        id: chest
        anchors.horizontalCenter: parent.horizontalCenter
        y: 360
        width: 260; height: 260
        // Loaded off the window's thread: the first frame comes without it, and it fades in.
        opacity: status === Image.Ready && lid.status === Image.Ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        // Let go once the loading screen has gone.
        source: screen.visible ? Bridge.art("Chest/Chest_2_body") : ""
        sourceSize: Theme.artSize(width, height)
        cache: false
        Image {
            id: lid
            anchors.fill: parent
            source: screen.visible ? Bridge.art("Chest/Chest_2_lid") : ""
            sourceSize: Theme.artSize(width, height)
            cache: false
        }
        SequentialAnimation on y {
            running: screen.visible && !Comfort.reducedMotion
            loops: Animation.Infinite
            NumberAnimation { from: 360; to: 344; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: 344; to: 360; duration: 700; easing.type: Easing.InOutSine }
        }
    }
    GameText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 670
        text: Bridge.tr("Load.Tip", Bridge.lang)
        color: Theme.textSoft
        font.pixelSize: 22
    }
    Item {
        id: bar
        x: 60; y: 730
        width: parent.width - 120; height: 40
        readonly property real value: {
            const v = screen.slider.p.value
            return v === undefined ? 0 : Math.max(0, Math.min(1, v))
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: "#a0120838"
            border.color: Theme.outline
            border.width: 3
        }
        Rectangle {
            x: 5; y: 5
            height: parent.height - 10
            width: Math.max(height, (parent.width - 10) * bar.value)
            visible: bar.value > 0
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: "#ffe27a" }
                GradientStop { position: 1; color: Theme.goldDeep }
            }
            Behavior on width { NumberAnimation { duration: 90 } }
        }
        GameText {
            anchors.centerIn: parent
            text: screen.percent.p.text || ""
            font.pixelSize: 22
        }
    }
    GameText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 786
        text: Bridge.tr("Load.Title", Bridge.lang)
        font.pixelSize: 20
        color: Theme.textSoft
    }
}
