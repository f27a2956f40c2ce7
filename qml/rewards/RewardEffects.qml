import QtQuick
import QtQuick.Particles
import Chestbound

// What the reward panel plays around its steps: the backdrop, slow rays, sparkles, a rain of stars
// and a ring of light. Layout only; the panel calls pop, shower and wave when something appears.
Item {
    id: root
    anchors.fill: parent
    // The panel is on screen (nothing runs otherwise) and whether the rays should stay dim.
    property bool active: false
    property bool quiet: false
    property bool sparkling: false
    // A chest press is about to show the panel: the rays load ahead.
    property bool coming: false

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#d8120838" }
            GradientStop { position: 0.22; color: "#60120838" }
            GradientStop { position: 0.62; color: "#50120838" }
            GradientStop { position: 1; color: "#e8070220" }
        }
    }
    // Slow rays behind whatever is shown; they flare when a step comes up.
    Image {
        id: rays
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -60
        width: 900; height: 900
        source: root.active || root.coming ? Bridge.art("Fx/ray") : ""
        sourceSize.width: 512; sourceSize.height: 512
        opacity: root.quiet ? 0.16 : 0.42
        Behavior on opacity { NumberAnimation { duration: 300 } }
        RotationAnimator on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: root.active }
        SequentialAnimation {
            id: flare
            NumberAnimation { target: rays; property: "scale"; from: 0.7; to: 1.25; duration: 260; easing.type: Easing.OutCubic }
            NumberAnimation { target: rays; property: "scale"; to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
    }

    // ---- sparkles: a burst whenever a step comes up, a big one when a chest opens ----
    ParticleSystem { id: sparks; running: root.active }
    ImageParticle {
        system: sparks
        groups: ["spark"]
        source: Bridge.art("Fx/sparkle")
        color: "#ffe27a"
        colorVariation: 0.35
        alpha: 0.95
        rotationVariation: 180
        rotationVelocityVariation: 200
        entryEffect: ImageParticle.Scale
    }
    ImageParticle {
        system: sparks
        groups: ["star", "confetti"]
        source: Bridge.art("Fx/star")
        color: "#ffffff"
        colorVariation: 0.6
        rotationVelocityVariation: 300
        entryEffect: ImageParticle.Fade
    }
    Emitter {
        id: burst
        system: sparks
        group: "spark"
        x: root.width / 2; y: root.height * 0.42
        enabled: false
        lifeSpan: 1100; lifeSpanVariation: 400
        size: 34; sizeVariation: 20; endSize: 4
        velocity: AngleDirection { angleVariation: 180; magnitude: 420; magnitudeVariation: 220 }
        acceleration: PointDirection { y: 380 }
    }
    // Coloured stars that rain from the top when a chest opens or a hero joins.
    Emitter {
        id: rain
        system: sparks
        group: "confetti"
        x: 0; y: -20
        width: root.width; height: 10
        enabled: false
        lifeSpan: 2200; lifeSpanVariation: 600
        size: 22; sizeVariation: 12; endSize: 10
        velocity: PointDirection { y: 260; yVariation: 120; xVariation: 60 }
        acceleration: PointDirection { y: 60 }
    }
    Emitter {
        system: sparks
        group: "star"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -80
        width: 360; height: 360
        enabled: root.active && root.sparkling
        emitRate: 9
        lifeSpan: 1600
        size: 18; sizeVariation: 10; endSize: 0
        velocity: PointDirection { y: -30; yVariation: 20; xVariation: 20 }
    }
    function pop(count) { burst.burst(count); flare.restart() }
    function shower(count) { rain.burst(count) }

    // A ring of light that runs out from the middle when something appears.
    Rectangle {
        id: ring
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -60
        width: 120; height: 120; radius: width / 2
        color: "transparent"
        border.color: "#fff3c4"
        border.width: 10
        opacity: 0
        ParallelAnimation {
            id: ringRun
            NumberAnimation { target: ring; property: "width"; from: 120; to: 760; duration: 520; easing.type: Easing.OutCubic }
            NumberAnimation { target: ring; property: "height"; from: 120; to: 760; duration: 520; easing.type: Easing.OutCubic }
            NumberAnimation { target: ring; property: "opacity"; from: 0.9; to: 0; duration: 520 }
            NumberAnimation { target: ring; property: "border.width"; from: 16; to: 2; duration: 520 }
        }
    }
    function wave() { ringRun.restart() }

}
