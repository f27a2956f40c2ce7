import QtQuick
import QtQuick.Shapes
import Chestbound

// The animated background behind the panels: a tinted backdrop (or the chrome sheen), a tinted
// spot light, the sun's rays and a drifting sparkle texture. Colours and switches all come from
// the game's background component; this file only draws them. The slow motions (sun, spot light,
// drifting texture) follow the ambient clock, so they stand still while the window rests; the
// game's scroll step runs only while the drift moves on screen.
Item {
    id: root
    clip: true
    readonly property bool moving: visible && Ambient.running
    onMovingChanged: if (ready) Bridge.call("Back_anima.Drive_scroll", [moving ? 1 : 0])
    onReadyChanged: if (ready && moving) Bridge.call("Back_anima.Drive_scroll", [1])

    readonly property var backEl: Bridge.el("Back_anima.back_i")
    readonly property var spotEl: Bridge.el("Back_anima.spot_i")
    readonly property var spotOn: Bridge.el("Back_anima.spot")
    readonly property var sunOn: Bridge.el("Back_anima.sun")
    readonly property var texture: Bridge.el("Back_anima.anima_back")

    readonly property bool ready: backEl.exists
    readonly property color backColor: ready && backEl.p.color ? backEl.p.color : "#221a68"
    readonly property color spotColor: ready && spotEl.p.color ? spotEl.p.color : "#765cff"
    readonly property bool chrome: ready && (backEl.p.sprite || "") !== ""
    readonly property bool spotShown: !ready || spotOn.p.visible === true
    readonly property bool sunShown: ready && sunOn.p.visible === true
    // Texture coordinates: one unit of v is one canvas height.
    readonly property real scrollV: ready && texture.p.y !== undefined ? texture.p.y : 0

    visible: ready

    // Colours glide from one scheme to the next instead of jumping.
    property color shownBack: backColor
    property color shownSpot: spotColor
    Behavior on shownBack { ColorAnimation { duration: 450; easing.type: Easing.OutCubic } }
    Behavior on shownSpot { ColorAnimation { duration: 450; easing.type: Easing.OutCubic } }

    // The backdrop: the scheme's colour, lighter at the top and deeper at the bottom.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(root.shownBack, 1.45) }
            GradientStop { position: 0.45; color: root.shownBack }
            GradientStop { position: 1.0; color: Qt.darker(root.shownBack, 2.2) }
        }
    }

    // The chrome sheen of rarity 6 and the pass: brushed silver with a slow moving shine. Made
    // only while it shows (a few moments of a reward), in the frame it starts to.
    Item {
        id: chromeLayer
        anchors.fill: parent
        opacity: root.chrome ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 350 } }
        Loader {
            anchors.fill: parent
            active: root.chrome || chromeLayer.visible
            sourceComponent: Item {
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0.00; color: "#f4f6ff" }
                        GradientStop { position: 0.18; color: "#aab2cc" }
                        GradientStop { position: 0.36; color: "#eef1fb" }
                        GradientStop { position: 0.55; color: "#8d95b3" }
                        GradientStop { position: 0.75; color: "#dfe4f4" }
                        GradientStop { position: 1.00; color: "#6c7393" }
                    }
                }
                Rectangle {
                    id: shine
                    width: parent.width * 0.5
                    height: parent.height * 2
                    y: -parent.height / 2
                    rotation: 24
                    opacity: 0.55
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: "#00ffffff" }
                        GradientStop { position: 0.5; color: "#ffffffff" }
                        GradientStop { position: 1.0; color: "#00ffffff" }
                    }
                    // A few passes, then the sheen rests off the screen.
                    NumberAnimation on x {
                        running: (chromeLayer.visible && Ambient.shown) && !Comfort.reducedMotion
                        from: -root.width; to: root.width * 1.5
                        duration: 3200; loops: 3
                        easing.type: Easing.InOutQuad
                    }
                }
            }
        }
    }

    // The sun: slowly turning golden rays behind the middle of the screen. Made only while it
    // shows, in the frame it starts to.
    Item {
        id: sun
        width: 1300; height: 1300
        x: root.width / 2 - width / 2
        y: 380 - height / 2
        opacity: root.sunShown ? 0.55 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 400 } }
        // One turn in forty seconds.
        rotation: sun.visible ? (Ambient.time * 9) % 360 : 0
        Loader {
            anchors.fill: parent
            active: root.sunShown || sun.visible
            sourceComponent: Item {
                Repeater {
                    model: 16
                    Shape {
                        anchors.fill: parent
                        rotation: index * 22.5
                        ShapePath {
                            strokeWidth: -1
                            fillGradient: LinearGradient {
                                x1: 650; y1: 650; x2: 650; y2: 0
                                GradientStop { position: 0; color: "#fff7c0" }
                                GradientStop { position: 1; color: "#00ffd040" }
                            }
                            startX: 650; startY: 650
                            PathLine { x: 600; y: 0 }
                            PathLine { x: 700; y: 0 }
                            PathLine { x: 650; y: 650 }
                        }
                    }
                }
            }
        }
    }

    // The spot light: a soft round glow in the scheme's spot colour.
    Shape {
        id: spot
        width: 760; height: 760
        x: root.width / 2 - width / 2
        y: 380 - height / 2
        opacity: root.spotShown ? 0.85 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 350 } }
        // Breathes between 0.94 and 1.06 every 4.4 seconds.
        scale: spot.visible ? 1 - 0.06 * Math.cos(2 * Math.PI * Ambient.time / 4.4) : 1
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: 380; centerY: 380; centerRadius: 380
                focalX: 380; focalY: 380
                GradientStop { position: 0.0; color: Qt.rgba(root.shownSpot.r, root.shownSpot.g, root.shownSpot.b, 0.95) }
                GradientStop { position: 0.45; color: Qt.rgba(root.shownSpot.r, root.shownSpot.g, root.shownSpot.b, 0.35) }
                GradientStop { position: 1.0; color: Qt.rgba(root.shownSpot.r, root.shownSpot.g, root.shownSpot.b, 0.0) }
            }
            startX: 0; startY: 0
            PathLine { x: 760; y: 0 }
            PathLine { x: 760; y: 760 }
            PathLine { x: 0; y: 760 }
            PathLine { x: 0; y: 0 }
        }
    }

    // The drifting texture: the same sparkle sheet twice, one above the other, moved by the
    // texture coordinate so that it repeats without a seam.
    Item {
        id: drift
        width: root.width
        height: root.height * 2
        // Sampled on the ambient clock's steps, so the drift draws no more often than the rest.
        property real v: 0
        Connections {
            target: Ambient
            function onTimeChanged() {
                if (root.visible) drift.v = -root.scrollV - Math.floor(-root.scrollV)
            }
        }
        y: -v * root.height
        opacity: 0.5
        Repeater {
            model: 2
            Item {
                y: index * root.height
                width: root.width; height: root.height
                Repeater {
                    // Fixed, hand-spread points: x, y, size, kind (0 diamond, 1 dot).
                    model: [[40, 60, 14, 0], [150, 130, 8, 1], [300, 40, 10, 0], [460, 110, 16, 0],
                            [520, 260, 8, 1], [90, 250, 10, 1], [230, 300, 18, 0], [380, 220, 8, 1],
                            [30, 420, 12, 0], [170, 470, 8, 1], [330, 430, 14, 0], [480, 400, 10, 1],
                            [110, 600, 16, 0], [260, 560, 8, 1], [420, 620, 12, 0], [520, 700, 8, 1],
                            [50, 760, 10, 1], [200, 720, 12, 0], [350, 800, 16, 0], [470, 860, 10, 1],
                            [130, 900, 8, 1], [280, 930, 12, 0], [20, 880, 8, 0], [400, 520, 6, 1]]
                    Rectangle {
                        x: modelData[0]; y: modelData[1]
                        width: modelData[2]; height: width
                        radius: modelData[3] === 1 ? width / 2 : 2
                        rotation: modelData[3] === 0 ? 45 : 0
                        color: modelData[3] === 0 ? "#fff2b8" : "#ffffff"
                        opacity: 0.35 + (index % 3) * 0.2
                    }
                }
            }
        }
    }
}
