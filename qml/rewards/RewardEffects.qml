import QtQuick
import Chestbound

// What the reward panel plays around its steps: the backdrop, slow rays, sparkles, a rain of stars
// and a ring of light. Layout only; the panel calls pop, shower and wave when something appears.
Item {
    id: effects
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
        source: effects.active || effects.coming ? Bridge.art("Fx/ray") : ""
        sourceSize.width: 512; sourceSize.height: 512
        opacity: effects.quiet ? 0.16 : 0.42
        Behavior on opacity { NumberAnimation { duration: 300 } }
        // Turned by the ambient clock: still once the player rests.
        rotation: effects.active ? (Ambient.time * 15) % 360 : 0
        SequentialAnimation {
            id: flare
            NumberAnimation { target: rays; property: "scale"; from: 0.7; to: 1.25; duration: 260; easing.type: Easing.OutCubic }
            NumberAnimation { target: rays; property: "scale"; to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
    }

    // ---- sparkles, a rain of stars and the ring of light ----
    // Not held at rest (nor the particle module they need): built in the background from a
    // chest press or when the panel opens. Something asked for before then waits for them.
    Loader {
        id: sparkles
        anchors.fill: parent
        property bool urgent: false
        active: (effects.active || effects.coming) && !Comfort.reducedMotion
        onActiveChanged: if (!active) urgent = false
        asynchronous: !urgent
        source: "RewardSparkles.qml"
    }
    function now() {
        if (!sparkles.active) return null
        sparkles.urgent = true
        return sparkles.item
    }
    // With reduced motion the steps come up still: no flare, burst, rain or ring.
    function pop(count) { if (Comfort.reducedMotion) return; flare.restart(); var s = now(); if (s) s.pop(count) }
    function shower(count) { if (Comfort.reducedMotion) return; var s = now(); if (s) s.shower(count) }
    function wave() { if (Comfort.reducedMotion) return; var s = now(); if (s) s.wave() }
}
