import QtQuick
import Chestbound
import "../widgets"

// The reward panel's later steps: one item at a time, a new hero or look, a power gain, the item
// counter, the power choice and the summary. Loaded by the reward panel, whose names (its id
// `rewardPanel`, its step numbers) this file reads as its own.
Item {
    // A step: built in the background while the panel is open (no tap counts for its first half
    // second), at once when the game opens the panel on it, let go with its pictures when the
    // panel closes. Shown once whole, so a step built because it is on screen still sees itself
    // appear.
    component Later: Loader {
        property bool open: false
        property bool showing: false
        anchors.fill: parent
        active: open
        asynchronous: !showing
        visible: status === Loader.Ready
    }

    // ---- one item: a big picture, its amount, a pop and a burst ----
    Later { open: rewardPanel.visible; showing: rewardPanel.shown(rewardPanel.step.coins); sourceComponent: Item { RewardItemStep { index: rewardPanel.step.coins; picture: "Items/coin"; amount: rewardPanel.ar("count_coint_t"); onAppeared: { rewardPanel.pop(70); rewardPanel.wave() } } } }
    Later { open: rewardPanel.visible; showing: rewardPanel.shown(rewardPanel.step.cristals); sourceComponent: Item { RewardItemStep { index: rewardPanel.step.cristals; picture: "Items/cristal"; amount: rewardPanel.ar("count_cristal_t"); amountColor: "#9fe7ff"; onAppeared: { rewardPanel.pop(70); rewardPanel.wave() } } } }
    Later { open: rewardPanel.visible; showing: rewardPanel.shown(rewardPanel.step.tickets); sourceComponent: Item { RewardItemStep { index: rewardPanel.step.tickets; picture: "Items/ticket"; amount: rewardPanel.ar("count_ticket_t"); amountColor: "#ffb0d0"; onAppeared: { rewardPanel.pop(50); rewardPanel.wave() } } } }
    Later { open: rewardPanel.visible; showing: rewardPanel.shown(rewardPanel.step.doubler); sourceComponent: Item { RewardItemStep { index: rewardPanel.step.doubler; picture: "Items/token_x2"; amount: rewardPanel.ar("count_tokenX2_t"); amountColor: "#b8ff9a"; onAppeared: { rewardPanel.pop(50); rewardPanel.wave() } } } }
    Later { open: rewardPanel.visible; showing: rewardPanel.shown(rewardPanel.step.multiplier); sourceComponent: Item { RewardItemStep { index: rewardPanel.step.multiplier; picture: "Items/multiplier"; amount: rewardPanel.ar("count_multi_t"); amountColor: Theme.orange; onAppeared: { rewardPanel.pop(50); rewardPanel.wave() } } } }
    Later { open: rewardPanel.visible; showing: rewardPanel.shown(rewardPanel.step.pass); sourceComponent: Item { RewardItemStep { index: rewardPanel.step.pass; picture: "Items/pass"; amount: null; named: false; onAppeared: { rewardPanel.pop(110); rewardPanel.shower(50); rewardPanel.wave() } } } }
    GameText {
        visible: rewardPanel.shown(rewardPanel.step.pass)
        anchors.horizontalCenter: parent.horizontalCenter
        y: rewardPanel.height * 0.66
        width: rewardPanel.width - 40
        horizontalAlignment: Text.AlignHCenter
        text: Bridge.tr("AddReward.Pass", Bridge.lang)
        font.pixelSize: 44
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
        color: Theme.gold
    }

    // ---- a new hero or look ----
    Later {
        open: rewardPanel.visible; showing: rewardPanel.shown(rewardPanel.step.hero)
        sourceComponent: Item {
            AddHeroCard {
                objectName: "reward_" + rewardPanel.step.hero
                visible: rewardPanel.shown(rewardPanel.step.hero)
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 8
                onVisibleChanged: if (visible) { rewardPanel.pop(170); rewardPanel.shower(special ? 140 : 70); rewardPanel.wave() }
            }
        }
    }

    // ---- a power gain ----
    Later {
        open: rewardPanel.visible; showing: rewardPanel.shown(rewardPanel.step.power)
        sourceComponent: Item { RewardPowerStep { objectName: "reward_" + rewardPanel.step.power; shown: rewardPanel.shown(rewardPanel.step.power); onAppeared: rewardPanel.pop(40) } }
    }

    // ---- the item counter ----
    // Not over a new hero's card: the card fills the stage, and "none left" there reads as a count.
    RewardCounter { chestClosed: rewardPanel.closedChest || rewardPanel.shown(rewardPanel.step.hero) }

    // ---- the power choice ----
    Later {
        open: rewardPanel.visible; showing: rewardPanel.choosing
        sourceComponent: Item { RewardChoice { objectName: "reward_" + rewardPanel.step.choice; shown: rewardPanel.choosing } }
    }

    // ---- the summary ----
    Later {
        open: rewardPanel.visible; showing: rewardPanel.shown(rewardPanel.step.summary)
        sourceComponent: Item {
            RewardSummary {
                objectName: "reward_" + rewardPanel.step.summary
                shown: rewardPanel.shown(rewardPanel.step.summary)
                openedKind: rewardPanel.openedKind
                mainYWithBonus: rewardPanel.step.main_y_with_bonus
                onAppeared: { rewardPanel.pop(90); rewardPanel.shower(40) }
            }
        }
    }
}
