import QtQuick
import QtQuick.Particles
import Chestbound

// The reward panel's sparkles, rain of stars and ring of light. Loaded by RewardEffects, whose
// names (its id `effects`: active, sparkling) this file reads as its own.
Item {
    // ---- sparkles: a burst whenever a step comes up, a big one when a chest opens ----
    // The system ticks only for a few seconds after something appears and while particles
    // live: at rest it is paused, and draws nothing.
    ParticleSystem { id: sparks; running: effects.active; paused: !lively.running && sparks.empty }
    Timer { id: lively; interval: 4000; running: effects.active && Ambient.shown }
    Connections {
        target: effects
        function onSparklingChanged() { if (effects.sparkling) lively.restart() }
    }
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
        x: effects.width / 2; y: effects.height * 0.42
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
        width: effects.width; height: 10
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
        enabled: effects.active && effects.sparkling && lively.running
        emitRate: 9
        lifeSpan: 1600
        size: 18; sizeVariation: 10; endSize: 0
        velocity: PointDirection { y: -30; yVariation: 20; xVariation: 20 }
    }
    function pop(count) { lively.restart(); burst.burst(count) }
    function shower(count) { lively.restart(); rain.burst(count) }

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
