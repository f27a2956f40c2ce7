import QtQuick
import Chestbound
import "../widgets"

// The reward panel: the closed chest, one step per tap (coins, cristals, power, tickets, the token
// doubler, a new hero or look), the item counter, the summary, the power choice and the pass.
// Which step shows, and every number on it, comes from Add_reward; a tap only reports itself.
// Object names follow the game's element names, so that a test can tell what the window shows.
PanelBase {
    id: rewardPanel
    field: "addreward_panel"

    function ar(name) { return Bridge.el("Add_reward." + name) }
    // The step numbers come from the game; until its components exist there are none.
    readonly property var step: ar("steps").p
    readonly property var steps: {
        var list = []
        for (var i = 0; i < (step.count || 0); ++i) list.push(ar("reward_" + i))
        return list
    }
    function shown(i) { return i >= 0 && i < steps.length && steps[i].p.visible === true }
    readonly property bool choosing: shown(step.choice)
    readonly property bool closedChest: shown(step.chest) || shown(step.chest + 1) || shown(step.chest + 2)
    // The chest last opened, for the picture under the summary (layout memory only).
    property int openedKind: 0

    // A button's action runs a tenth of a second after its press. A press that may open this
    // panel (a chest, a claim on the road or the pass, a purchase) starts building its layout and
    // loading the rays then, so that the panel's first frame shows them; `comingKind` is the chest
    // such a press names (-1: none or not known), whose pictures load too. Until then, and once
    // the panel closes, the reward panel holds neither its layout nor its big pictures.
    property bool coming: false
    property int comingKind: -1
    Connections {
        target: Bridge
        function onPressed(op) {
            var chest = /^(?:Chest_panel\.Open_chest_|Shop_panel\.Buy_chest_)([1-3])$/.exec(op)
            if (!chest && !/^(?:(?:Reward|Pass_reward)\.Add_reward|Pass_panel\.Buy_pass|Shop_panel\.(?:Buy_.*|Add_Free))$/.test(op))
                return
            rewardPanel.coming = true
            rewardPanel.comingKind = chest ? Number(chest[1]) - 1 : -1
            comingEnd.restart()
        }
    }
    // A press that opened nothing (no chest left, too few cristals) lets it all go again.
    Timer { id: comingEnd; interval: 3000; onTriggered: if (!rewardPanel.visible) rewardPanel.leave() }
    onVisibleChanged: if (!visible) leave()
    function leave() { coming = false; comingKind = -1 }

    function pop(count) { if (content.item) content.item.effects.pop(count) }
    function shower(count) { if (content.item) content.item.effects.shower(count) }
    function wave() { if (content.item) content.item.effects.wave() }

    // The layout is made once the game's components exist (it reads their step numbers), and only
    // while the panel shows or a press is about to show it: in the background from the
    // press, at once if the panel shows first (a reward the game opens by itself). It goes when
    // the panel closes.
    Loader {
        id: content
        anchors.fill: parent
        active: rewardPanel.step.count !== undefined && (rewardPanel.visible || rewardPanel.coming)
        asynchronous: !rewardPanel.visible
        // Shown once whole, so that what it shows sees itself appear.
        visible: status === Loader.Ready
        source: "../rewards/RewardStage.qml"
    }

    // The pictures such a press names start loading at once, on the image thread, while the layout
    // is still being built; the layout's own (the same pictures at the same sizes: RewardChest's
    // 420 px, the rays' 512) take them over as it completes.
    readonly property bool ahead: content.status !== Loader.Ready
    Repeater {
        model: rewardPanel.ahead && rewardPanel.comingKind >= 0 ? ["_body", "_lid"] : []
        Image {
            visible: false
            source: Bridge.art("Chest/Chest_" + rewardPanel.comingKind + modelData)
            sourceSize: Theme.artSize(420, 420)
        }
    }
    Image {
        visible: false
        source: rewardPanel.ahead && rewardPanel.coming ? Bridge.art("Fx/ray") : ""
        sourceSize.width: 512; sourceSize.height: 512
    }
}
