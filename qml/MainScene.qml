import QtQuick
import Chestbound

// The main screen's layout: every panel, built in the background one after another, then the
// navigation controls and the notice line on top. It reports how far it has got, for the
// loading screen's bar.
Item {
    id: scene
    anchors.fill: parent
    // Lower panels first; the overlays lie over the panel below them.
    readonly property var panels: [
        "NamePanel", "MainPanel", "StatisticsPanel", "HeroPanel", "RewardsPanel", "EventPanel",
        "ShopPanel", "HeroInfoPanel", "PassPanel", "PlayPanel", "AddrewardPanel", "RulesPanel",
        "RatingPanel", "SendPanel", "AdsPanel", "MenuPanel", "LanguagePanel"
    ]
    property int built: 0
    onBuiltChanged: Bridge.sceneProgress(built / panels.length)

    Repeater {
        model: scene.panels
        Loader {
            anchors.fill: parent
            asynchronous: true
            source: "panels/" + modelData + ".qml"
            onStatusChanged: if (status === Loader.Ready || status === Loader.Error) scene.built++
        }
    }

    Hud { anchors.fill: parent }
    Notice { anchors.fill: parent }
}
