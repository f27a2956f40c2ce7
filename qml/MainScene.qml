import QtQuick
import Chestbound

// The main screen's layout: the panels, then the navigation controls and the notice line on top.
// A panel is built when it is first needed, never all of them before the main panel:
//   "start"  while the loading screen is up (the panel a returning player opens on); the loading
//            bar counts these;
//   "idle"   in the background right after the main panel is on screen: panels the game opens
//            by itself and that must show their first frame at once (the reward sequence);
//   "open"   the first time the navigation shows it (play scripts wait for it, see ScriptHost).
// The "start" and "idle" panels stay once built; an "open" page is let go when it closes, with all
// it built, and built again the next time it shows. To add a panel, add one line below: its file
// (relative to qml/) and its field of Panel_Manager ("Panel_Manager.<field>" is the element that
// shows it), or for a page that shows itself, the element that does (`element`). Lower panels
// first: an overlay lies over the panels above it in the list. An `overlay` lies over another panel
// without hiding it; while one shows, keys and taps reach only it (see `fence`). The build reads
// this list too (the "start" and "idle" files lie together at the front of the program): one entry
// a line.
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
        { file: "panels/AdsPanel.qml", field: "ads_panel", when: "open", overlay: true },
        { file: "panels/OddsPanel.qml", element: "Odds_panel.odds_panel", when: "open", overlay: true },
        { file: "panels/MenuPanel.qml", field: "menu_panel", when: "open", overlay: true },
        { file: "panels/SavesPanel.qml", element: "Saves_panel.saves_panel", when: "open", overlay: true },
        { file: "panels/LanguagePanel.qml", field: "language_panel", when: "open", overlay: true }
    ]
    function elementOf(entry) { return entry.element || ("Panel_Manager." + entry.field) }

    // One rule for every layer that lies over others: keys (and taps) reach only the topmost one
    // showing. What lies under it is disabled, which takes it out of the Tab order and its buttons
    // out of reach of Return and Space; a button that held the focus gets it back once uncovered.
    // From the top: the ad screens and their cover, the review prompt, then the highest overlay.
    readonly property bool adsUp: Bridge.el("ADS_Load_panel.ads_show").p.visible === true
                                  || Bridge.el("ADS_Load_panel.ads_load").p.visible === true
                                  || Bridge.el("House_ads.interstitial").p.visible === true
                                  || Bridge.el("House_ads.rewarded").p.visible === true
    readonly property bool promptUp: Bridge.el("Review_prompt.prompt").p.visible === true
    readonly property int topOverlay: {
        var top = -1
        for (var i = 0; i < panels.length; ++i)
            if (panels[i].overlay && Bridge.el(elementOf(panels[i])).p.visible === true) top = i
        return top
    }
    // Whether the layer at `rank` takes keys: panels rank by their place in the list, the counters
    // and the navigation buttons (drawn over the panels) just under the overlays.
    readonly property int fence: adsUp || promptUp ? panels.length + 1 : topOverlay >= 0 ? topOverlay : -1
    readonly property real hudRank: panels.findIndex(p => p.overlay) - 0.5
    readonly property int mainIndex: panels.findIndex(p => p.field === "main_panel")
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

    Component {
        id: slot
        Loader {
            readonly property var entry: modelData
            readonly property bool shown: Bridge.el(scene.elementOf(entry)).p.visible === true
            readonly property int rank: scene.panels.findIndex(p => p.file === entry.file)
            enabled: rank >= scene.fence
            readonly property bool due: entry.when === "idle" && scene.idleDue
            property bool wanted: entry.when === "start"
            onShownChanged: {
                if (shown) wanted = true
                else if (entry.when === "open") wanted = false
            }
            onDueChanged: if (due) wanted = true
            // A panel over the main one that shows by the navigation; the ones the game opens by
            // itself ("idle": the reward sequence, a match) animate on their own and are not counted.
            readonly property bool over: rank > scene.mainIndex
            readonly property bool covers: over && entry.when !== "idle" && shown && visible
            onCoversChanged: scene.overlays += covers ? 1 : -1
            readonly property bool above: over && shown
            onAboveChanged: scene.above += above ? 1 : -1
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

    // At rest (no ambient motion) on the hardware renderer, the scene is drawn from cached
    // pictures: the backdrop and the panels up to the main one as one, what lies over them as
    // another (only while an overlay covers the main panel). A frame is then a few full-window
    // pictures instead of every translucent layer of the panels; a picture is drawn again only
    // when something in it changes. What ticks every second (the main panel's event countdown) is
    // drawn between the two, outside both, so that a tick redraws only itself. Not on the
    // software renderer: it redraws only what changed already, and the pictures would only cost
    // memory.
    readonly property bool hardware: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
    readonly property bool resting: hardware && !Ambient.running && Theme.pixelScale > 0
    // How many panels over the main one show now (see the slot's `covers`).
    property int overlays: 0
    readonly property bool mainShown: Bridge.el("Panel_Manager.main_panel").p.visible === true
    // How many panels over the main one show now, those the game opens by itself among them.
    property int above: 0
    // Back on the main panel with nothing over it, the page left behind is gone: its memory can go
    // back. Not while a chest's reward or a match has started over it meanwhile: letting go makes
    // every text lay itself out again, which must not fall in the middle of what the player watches.
    readonly property bool mainOnTop: mainShown && above === 0 && !adsUp && !promptUp
    onMainOnTopChanged: mainOnTop ? Bridge.pageClosed() : Bridge.pageCovered()
    // Where the backdrop goes, and where ticking texts go while the scene rests (null otherwise).
    readonly property Item backdropHost: lower.host
    readonly property Item tickHost: resting ? ticks : null
    // A part of the scene that can be drawn from a cached picture. The picture is made in window
    // pixels, 1:1 with the screen, with the canvas's scale inside it, so that everything in it is
    // placed and smoothed exactly as when drawn straight to the window.
    component CachedPart: Item {
        id: part
        default property alias content: inner.data
        property alias host: inner
        property bool cached: false
        readonly property real k: Theme.pixelScale > 0 ? Theme.pixelScale : 1
        width: scene.width * k
        height: scene.height * k
        scale: 1 / k
        transformOrigin: Item.TopLeft
        layer.enabled: cached
        layer.textureSize: Qt.size(Math.round(width), Math.round(height))
        Item {
            id: inner
            // Where the ticking texts of this part look for their place at rest.
            readonly property Item tickHost: scene.tickHost
            width: scene.width
            height: scene.height
            scale: part.k
            transformOrigin: Item.TopLeft
        }
    }
    CachedPart {
        id: lower
        cached: scene.resting
        Repeater {
            model: scene.panels.slice(0, scene.mainIndex + 1)
            delegate: slot
        }
    }
    Item {
        id: ticks
        anchors.fill: parent
    }
    CachedPart {
        id: upper
        cached: scene.resting && scene.mainShown && scene.overlays > 0
        Repeater {
            model: scene.panels.slice(scene.mainIndex + 1)
            delegate: slot
        }
        Hud { anchors.fill: parent; enabled: scene.hudRank >= scene.fence }
        OfflineBanner { enabled: scene.hudRank >= scene.fence }
        // Built the first time the game asks for a review, and kept.
        Loader {
            anchors.fill: parent
            readonly property bool needed: Bridge.el("Review_prompt.prompt").p.visible === true
            enabled: !scene.adsUp
            property bool built: false
            active: needed || built
            onLoaded: built = true
            sourceComponent: ReviewPrompt {}
        }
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
}
