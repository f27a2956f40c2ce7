import QtQuick
import Chestbound

// One closed chest of the reward panel, dropping in, wobbling, and flying open when the game
// plays its "Open" state.
Item {
    id: chest
    // The chest's kind (0 to 2) and whether its step panel shows.
    property int index: 0
    property int step: 0  // its step panel
    property bool shown: false
    // About to be shown (a press of this chest on the main panel): the pictures load ahead.
    property bool coming: false
    // The chest's pictures are held only while it shows or is about to.
    readonly property bool pictured: visible || coming
    signal opened()
    objectName: shown ? "reward_" + step : ""
    readonly property var anima: Bridge.el("Add_reward.chest_anima_" + index)
    visible: shown || openTimer.running
    anchors.centerIn: parent
    anchors.verticalCenterOffset: -40
    width: 420; height: 420

    // The "Open" state is played again for every chest: watch the play count. The chest is made
    // afresh for every reward, so only a play after it was made opens it.
    property int plays: anima.p.plays || 0
    property int playsSeen: -1
    Component.onCompleted: playsSeen = plays
    onPlaysChanged: if (playsSeen >= 0 && plays > playsSeen) {
        playsSeen = plays
        openTimer.restart(); lidFly.restart(); flash.restart()
        opened()
    }
    Timer { id: openTimer; interval: 450 }
    // Each appearance the chest drops in and lands with a bounce.
    onVisibleChanged: if (visible && !openTimer.running) drop.restart()
    SequentialAnimation {
        id: drop
        NumberAnimation { target: box; property: "y"; from: -360; to: 0; duration: 380; easing.type: Easing.OutBounce }
    }

    Image {
        id: halo
        anchors.centerIn: parent
        width: parent.width * 1.5; height: width
        source: Bridge.art("Fx/glow")
        sourceSize.width: 256; sourceSize.height: 256
        opacity: 0.8
        SequentialAnimation on scale {
            running: (chest.visible && Ambient.shown) && !Comfort.reducedMotion
            loops: 4
            NumberAnimation { from: 0.85; to: 1.05; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.05; to: 0.85; duration: 700; easing.type: Easing.InOutSine }
        }
    }
    Item {
        id: box
        width: parent.width; height: parent.height
        // Waiting for the tap, the chest wobbles a few times, then waits still.
        SequentialAnimation on rotation {
            running: (chest.visible && !openTimer.running && Ambient.shown) && !Comfort.reducedMotion
            loops: 5
            PauseAnimation { duration: 700 }
            NumberAnimation { to: -5; duration: 70 }
            NumberAnimation { to: 5; duration: 110 }
            NumberAnimation { to: -3; duration: 90 }
            NumberAnimation { to: 0; duration: 70 }
        }
        Image {
            anchors.fill: parent
            source: chest.pictured ? Bridge.art("Chest/Chest_" + index + (openTimer.running ? "_open" : "_body")) : ""
            sourceSize: Theme.artSize(chest.width, chest.height)
        }
        Image {
            id: lid
            anchors.fill: parent
            visible: !openTimer.running || lidFly.running
            source: chest.pictured ? Bridge.art("Chest/Chest_" + index + "_lid") : ""
            sourceSize: Theme.artSize(chest.width, chest.height)
            transformOrigin: Item.Center
        }
    }
    // The white flash as the lid flies off.
    Image {
        id: flashImage
        anchors.centerIn: parent
        width: parent.width; height: width
        source: Bridge.art("Fx/glow")
        sourceSize.width: 256; sourceSize.height: 256
        opacity: 0
        ParallelAnimation {
            id: flash
            NumberAnimation { target: flashImage; property: "scale"; from: 0.4; to: 2.6; duration: 450; easing.type: Easing.OutCubic }
            NumberAnimation { target: flashImage; property: "opacity"; from: 1; to: 0; duration: 450; easing.type: Easing.InQuad }
        }
    }
    ParallelAnimation {
        id: lidFly
        NumberAnimation { target: lid; property: "y"; from: 0; to: -260; duration: 320; easing.type: Easing.OutQuad }
        NumberAnimation { target: lid; property: "opacity"; from: 1; to: 0; duration: 320 }
        NumberAnimation { target: lid; property: "rotation"; from: 0; to: -35; duration: 320 }
        SequentialAnimation {
            NumberAnimation { target: box; property: "scale"; to: 1.18; duration: 110; easing.type: Easing.OutQuad }
            NumberAnimation { target: box; property: "scale"; to: 1.0; duration: 200; easing.type: Easing.OutBack }
        }
        onStopped: { lid.y = 0; lid.opacity = 1; lid.rotation = 0 }
    }
}
