import QtQuick
import Chestbound
import "../widgets"

// What the reward panel shows while it is open: the backdrop and its effects, the closed chest,
// the later steps over it and the tap hint. Loaded by the reward panel, whose names (its id
// `rewardPanel`, its step numbers) this file reads as its own.
Item {
    id: stage
    readonly property alias effects: effects
    // The step on screen (-1 between steps): a screen reader hears the stage change with it.
    readonly property int current: {
        for (var i = 0; i < rewardPanel.steps.length; ++i)
            if (rewardPanel.shown(i)) return i
        return -1
    }
    // ---- backdrop, rays, sparkles and the ring of light ----
    RewardEffects {
        id: effects
        active: rewardPanel.visible
        coming: rewardPanel.coming
        quiet: rewardPanel.shown(rewardPanel.step.summary) || rewardPanel.choosing
        sparkling: !rewardPanel.choosing
    }

    // Every tap on the panel goes to the game, which decides whether it counts. Return, Enter and
    // Space are a tap too: the stage takes the keys while it shows.
    MouseArea {
        id: tapArea
        readonly property string op: "Add_reward.Show_open_chest"
        anchors.fill: parent
        onClicked: Bridge.call(op, [])
        readonly property bool showing: rewardPanel.visible && visible
        onShowingChanged: if (showing) forceActiveFocus(); else if (activeFocus) focus = false
        Component.onCompleted: if (showing) forceActiveFocus()
        Keys.onPressed: (event) => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space) return
            if (!event.isAutoRepeat && tapArea.showing) Bridge.call(op, [])
            event.accepted = true
        }
        // For a screen reader the whole stage is one button that goes on, named by the hint.
        Accessible.role: Accessible.Button
        Accessible.name: Bridge.tr("AddReward.Tap", Bridge.lang)
        Accessible.description: String(stage.current)
        Accessible.onPressAction: Bridge.call(op, [])
    }

    // ---- the closed chest, and its opening ----
    Repeater {
        model: 3
        RewardChest {
            index: model.index
            step: rewardPanel.step.chest + index
            shown: rewardPanel.shown(step)
            coming: rewardPanel.comingKind === index
            onOpened: { rewardPanel.openedKind = index; rewardPanel.pop(140); rewardPanel.shower(60); rewardPanel.wave() }
        }
    }

    // ---- every later step, the counter, the choice and the summary ----
    // Built in the background behind the closed chest (it takes no tap for its first half
    // second); a step the game shows before then is built at once, in the frame that shows it.
    Loader {
        anchors.fill: parent
        asynchronous: !(rewardPanel.visible && !rewardPanel.closedChest)
        visible: status === Loader.Ready
        source: "RewardSteps.qml"
    }

    // ---- tap hint ----
    GameText {
        visible: !rewardPanel.choosing
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        // Clear of the ad banner's strip while one shows along the bottom.
        anchors.bottomMargin: Bridge.el("House_ads.banner").p.visible === true ? 74 : 46
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        text: Bridge.tr("AddReward.Tap", Bridge.lang)
        font.pixelSize: 26
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        color: Theme.textSoft
        // A few pulses as the panel opens, then it stays lit.
        SequentialAnimation on opacity {
            running: (rewardPanel.visible && Ambient.shown) && !Comfort.reducedMotion
            loops: 4
            NumberAnimation { from: 1; to: 0.35; duration: 800; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.35; to: 1; duration: 800; easing.type: Easing.InOutSine }
        }
    }
}
