import QtQuick
import Chestbound
import "../widgets"
import "../rewards"

// The reward panel: the closed chest, one step per tap (coins, cristals, power, tickets, the token
// doubler, a new hero or look), the item counter, the summary, the power choice and the pass.
// Which step shows, and every number on it, comes from Add_reward; a tap only reports itself.
// Object names follow the game's element names, so that a test can tell what the window shows.
PanelBase {
    id: root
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

    // The chest a press on the main panel is about to open (-1: none). Its pictures and the rays
    // load from the press on, so that the panel's first frame, a tenth of a second later, shows
    // them; until then, and once the panel closes, the reward panel holds no big pictures.
    property int comingKind: -1
    Connections {
        target: Bridge
        function onPressed(op) {
            var m = /^Chest_panel\.Open_chest_([1-3])$/.exec(op)
            if (!m) return
            root.comingKind = Number(m[1]) - 1
            comingEnd.restart()
        }
    }
    // A press that opened nothing (no chest left, too few cristals) lets the pictures go again.
    Timer { id: comingEnd; interval: 3000; onTriggered: if (!root.visible) root.comingKind = -1 }
    onVisibleChanged: if (!visible) comingKind = -1

    function pop(count) { if (content.item) content.item.effects.pop(count) }
    function shower(count) { if (content.item) content.item.effects.shower(count) }
    function wave() { if (content.item) content.item.effects.wave() }

    // A step after the first: built in the background while the panel is open (no tap counts
    // for its first half second), at once when the game opens the panel on it, let go with its
    // pictures when the panel closes. Shown once whole, so a step built because it is on screen
    // still sees itself appear.
    component Later: Loader {
        property bool open: false
        property bool showing: false
        anchors.fill: parent
        active: open
        asynchronous: !showing
        visible: status === Loader.Ready
    }

    // The layout is made once the game's components exist: it reads their step numbers.
    Loader {
        id: content
        anchors.fill: parent
        active: root.step.count !== undefined
        sourceComponent: Item {
            readonly property alias effects: effects
            // ---- backdrop, rays, sparkles and the ring of light ----
            RewardEffects {
                id: effects
                active: root.visible
                coming: root.comingKind >= 0
                quiet: root.shown(root.step.summary) || root.choosing
                sparkling: !root.choosing
            }

            // Every tap on the panel goes to the game, which decides whether it counts.
            MouseArea {
                anchors.fill: parent
                onClicked: Bridge.call("Add_reward.Show_open_chest", [])
            }

            // ---- the closed chest, and its opening ----
            Repeater {
                model: 3
                RewardChest {
                    index: model.index
                    step: root.step.chest + index
                    shown: root.shown(step)
                    coming: root.comingKind === index
                    onOpened: { root.openedKind = index; root.pop(140); root.shower(60); root.wave() }
                }
            }

            // ---- one item: a big picture, its amount, a pop and a burst ----
            Later { open: root.visible; showing: root.shown(root.step.coins); sourceComponent: Item { RewardItemStep { index: root.step.coins; picture: "Items/coin"; amount: root.ar("count_coint_t"); onAppeared: { root.pop(70); root.wave() } } } }
            Later { open: root.visible; showing: root.shown(root.step.cristals); sourceComponent: Item { RewardItemStep { index: root.step.cristals; picture: "Items/cristal"; amount: root.ar("count_cristal_t"); amountColor: "#9fe7ff"; onAppeared: { root.pop(70); root.wave() } } } }
            Later { open: root.visible; showing: root.shown(root.step.tickets); sourceComponent: Item { RewardItemStep { index: root.step.tickets; picture: "Items/ticket"; amount: root.ar("count_ticket_t"); amountColor: "#ffb0d0"; onAppeared: { root.pop(50); root.wave() } } } }
            Later { open: root.visible; showing: root.shown(root.step.doubler); sourceComponent: Item { RewardItemStep { index: root.step.doubler; picture: "Items/token_x2"; amount: root.ar("count_tokenX2_t"); amountColor: "#b8ff9a"; onAppeared: { root.pop(50); root.wave() } } } }
            Later { open: root.visible; showing: root.shown(root.step.multiplier); sourceComponent: Item { RewardItemStep { index: root.step.multiplier; picture: "Items/multiplier"; amount: root.ar("count_multi_t"); amountColor: Theme.orange; onAppeared: { root.pop(50); root.wave() } } } }
            Later { open: root.visible; showing: root.shown(root.step.pass); sourceComponent: Item { RewardItemStep { index: root.step.pass; picture: "Items/pass"; amount: null; named: false; onAppeared: { root.pop(110); root.shower(50); root.wave() } } } }
            GameText {
                visible: root.shown(root.step.pass)
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.height * 0.66
                width: root.width - 40
                horizontalAlignment: Text.AlignHCenter
                text: Bridge.tr("AddReward.Pass", Bridge.lang)
                font.pixelSize: 44
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
                color: Theme.gold
            }

            // ---- a new hero or look ----
            Later {
                open: root.visible; showing: root.shown(root.step.hero)
                sourceComponent: Item {
                    AddHeroCard {
                        objectName: "reward_" + root.step.hero
                        visible: root.shown(root.step.hero)
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: 8
                        onVisibleChanged: if (visible) { root.pop(170); root.shower(special ? 140 : 70); root.wave() }
                    }
                }
            }

            // ---- a power gain ----
            Later {
                open: root.visible; showing: root.shown(root.step.power)
                sourceComponent: Item { RewardPowerStep { objectName: "reward_" + root.step.power; shown: root.shown(root.step.power); onAppeared: root.pop(40) } }
            }

            // ---- the item counter ----
            RewardCounter { chestClosed: root.closedChest }

            // ---- the power choice ----
            Later {
                open: root.visible; showing: root.choosing
                sourceComponent: Item { RewardChoice { objectName: "reward_" + root.step.choice; shown: root.choosing } }
            }

            // ---- the summary ----
            Later {
                open: root.visible; showing: root.shown(root.step.summary)
                sourceComponent: Item {
                    RewardSummary {
                        objectName: "reward_" + root.step.summary
                        shown: root.shown(root.step.summary)
                        openedKind: root.openedKind
                        mainYWithBonus: root.step.main_y_with_bonus
                        onAppeared: { root.pop(90); root.shower(40) }
                    }
                }
            }

            // ---- tap hint ----
            GameText {
                visible: !root.choosing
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
                SequentialAnimation on opacity {
                    running: root.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: 1; to: 0.35; duration: 800; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 0.35; to: 1; duration: 800; easing.type: Easing.InOutSine }
                }
            }
        }
    }
}
