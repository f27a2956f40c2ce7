import QtQuick
import Chestbound

// The main screen's layout: the panels, then the navigation controls and the notice line on top.
// A panel is built when it is first needed, never all of them before the main panel:
//   "start"  while the loading screen is up (the panel a returning player opens on); the loading
//            bar counts these;
//   "idle"   in the background right after the main panel is on screen: panels the game opens
//            by itself and that must show their first frame at once (the reward sequence);
//   "open"   the first time the navigation shows it (play scripts wait for it, see ScriptHost).
// Once built, a panel stays. To add a panel, add one line below: its file (relative to qml/) and
// its field of Panel_Manager ("Panel_Manager.<field>" is the element that shows it), or for a page
// that shows itself, the element that does (`element`). Lower panels
// first: an overlay lies over the panels above it in the list.
Item {
    id: scene
    anchors.fill: parent
    readonly property var panels: [
        { file: "panels/NamePanel.qml", field: "name_panel", when: "open" },
        { file: "panels/MainPanel.qml", field: "main_panel", when: "start" },
        { file: "panels/StatisticsPanel.qml", field: "statistics_panel", when: "open" },
        { file: "panels/HeroPanel.qml", field: "hero_panel", when: "open" },
        { file: "panels/RewardsPanel.qml", field: "rewards_panel", when: "open" },
        { file: "panels/EventPanel.qml", field: "event_panel", when: "open" },
        { file: "panels/ShopPanel.qml", field: "shop_panel", when: "open" },
        { file: "panels/HeroInfoPanel.qml", field: "hero_info_panel", when: "open" },
        { file: "panels/PassPanel.qml", field: "pass_panel", when: "open" },
        { file: "panels/PlayPanel.qml", field: "play_panel", when: "idle" },
        { file: "panels/AddrewardPanel.qml", field: "addreward_panel", when: "idle" },
        { file: "panels/RulesPanel.qml", field: "rules_panel", when: "open" },
        { file: "panels/RatingPanel.qml", field: "rating_panel", when: "open" },
        { file: "panels/SendPanel.qml", field: "send_panel", when: "open" },
        { file: "panels/AdsPanel.qml", field: "ads_panel", when: "open" },
        { file: "panels/OddsPanel.qml", element: "Odds_panel.odds_panel", when: "open" },
        { file: "panels/MenuPanel.qml", field: "menu_panel", when: "open" },
        { file: "panels/SavesPanel.qml", element: "Saves_panel.saves_panel", when: "open" },
        { file: "panels/LanguagePanel.qml", field: "language_panel", when: "open" }
    ]
    readonly property int startCount: panels.filter(p => p.when === "start").length
    property int startBuilt: 0
    onStartBuiltChanged: Bridge.sceneProgress(startBuilt / startCount)

    // The "idle" panels start a moment after the main screen is up, so that their building never
    // falls on the frames that show it.
    property bool idleDue: false
    Timer {
        interval: 100
        running: Bridge.mainReady && !scene.idleDue
        onTriggered: scene.idleDue = true
    }

    Repeater {
        model: scene.panels
        Loader {
            id: slot
            readonly property var entry: modelData
            readonly property bool shown: Bridge.el(entry.element || ("Panel_Manager." + entry.field)).p.visible === true
            readonly property bool due: entry.when === "idle" && scene.idleDue
            // Latched: once asked for, the panel is built and kept.
            property bool wanted: entry.when === "start"
            onShownChanged: if (shown) wanted = true
            onDueChanged: if (due) wanted = true
            anchors.fill: parent
            active: wanted
            asynchronous: true
            // Shown only once whole: a panel built because it is on screen then sees itself
            // become visible, as one built earlier does, and runs what it runs on showing.
            visible: status === Loader.Ready
            source: entry.file
            onStatusChanged: {
                if (status !== Loader.Ready && status !== Loader.Error) return
                if (entry.when === "start") scene.startBuilt++
            }
        }
    }

    Hud { anchors.fill: parent }
    OfflineBanner {}
    ReviewPrompt {}
    // Built the first time an ad piece shows, so it adds nothing to the start of the game.
    Loader {
        anchors.fill: parent
        property bool wanted: false
        readonly property bool needed: Bridge.el("ADS_Load_panel.ads_show").p.visible === true
                                       || Bridge.el("ADS_Load_panel.ads_load").p.visible === true
                                       || Bridge.el("House_ads.banner").p.visible === true
                                       || Bridge.el("House_ads.interstitial").p.visible === true
                                       || Bridge.el("House_ads.rewarded").p.visible === true
        onNeededChanged: if (needed) wanted = true
        active: wanted
        sourceComponent: AdsLayer {}
    }
    Notice { anchors.fill: parent }
}
