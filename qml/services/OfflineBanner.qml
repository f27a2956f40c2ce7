import QtQuick
import Chestbound

// While offline: a slim bar along the bottom edge, under every page's frame and the main panel's
// dock, where nothing else lies, says so and that play goes on; a tap retries. After a few seconds
// it folds into a small "!" at its left end. It stands over no reward, match, overlay or ad: it
// waits for the next page. It takes no input outside itself.
Item {
    id: banner
    readonly property var panel: Bridge.el("Check_connect.no_connect_panel")
    readonly property bool offline: panel.p.visible === true
    function showing(name) { return Bridge.el(name).p.visible === true }
    // Whatever fills the screen, or its bottom edge, for a while.
    readonly property bool covered: showing("Panel_Manager.addreward_panel") || showing("Panel_Manager.play_panel")
                                    || showing("Panel_Manager.name_panel") || showing("Panel_Manager.menu_panel")
                                    || showing("Panel_Manager.language_panel") || showing("Odds_panel.odds_panel")
                                    || showing("Saves_panel.saves_panel") || showing("Review_prompt.prompt")
                                    || showing("ADS_Load_panel.ads_show") || showing("ADS_Load_panel.ads_load")
                                    || showing("House_ads.banner")
    property bool open: true
    objectName: "no_connect_panel"
    anchors.fill: parent
    visible: offline && !covered
    onOfflineChanged: if (offline) open = true

    // Its few seconds count while it is on screen.
    Timer {
        running: banner.visible && banner.open
        interval: 6000
        onTriggered: banner.open = false
    }

    // The bottom band: 24 units under the main panel's dock (which ends at 936), more under a page.
    Item {
        id: bar
        visible: banner.open
        x: 8
        y: parent.height - height - 1
        width: parent.width - 16
        height: 22
        Rounded {
            anchors.fill: parent
            corner: height / 2
            color: "#f22a1050"
            border.color: Theme.red
            border.width: 2
        }
        Rounded {
            id: mark
            x: 2; y: 2
            width: parent.height - 4; height: width; corner: width / 2
            color: Theme.red
            GameText { anchors.centerIn: parent; text: "!"; font.pixelSize: 15; outlined: false; fixedSize: true }
        }
        GameText {
            x: mark.x + mark.width + 8
            width: retry.x - x - 8
            anchors.verticalCenter: parent.verticalCenter
            text: Bridge.tr("Connect.Title", Bridge.lang) + " \u00b7 " + Bridge.tr("Connect.Play_on", Bridge.lang)
            // The band keeps its height: its words fit it at any text size.
            fixedSize: true
            color: Theme.gold
            outlined: false
            font.pixelSize: 15
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
        }
        Rounded {
            id: retry
            x: parent.width - width - 2; y: 2
            width: retryText.implicitWidth + 20; height: parent.height - 4
            corner: height / 2
            color: Theme.blue
            border.color: Theme.outline
            border.width: 1
            GameText { id: retryText; anchors.centerIn: parent; text: Bridge.tr("Connect.Retry", Bridge.lang); font.pixelSize: 13; fixedSize: true }
        }
        Tappable {
            anchors.fill: parent
            ringRadius: 11
            onActivated: Bridge.press("Check_connect.Check", [])
            spoken: Bridge.tr("Connect.Title", Bridge.lang) + ", " + retryText.text
        }
    }

    // Folded: the "!" alone, at the band's left end; a tap opens the bar again and probes once more.
    Rounded {
        objectName: "no_connect_chip"
        visible: !banner.open
        x: bar.x + 1
        y: bar.y
        width: bar.height; height: width; corner: width / 2
        color: Theme.red
        border.color: Theme.outline
        border.width: 2
        GameText { anchors.centerIn: parent; text: "!"; font.pixelSize: 15; fixedSize: true }
        Tappable {
            anchors.fill: parent
            ringRadius: 11
            spoken: Bridge.tr("Connect.Title", Bridge.lang)
            onActivated: {
                banner.open = true
                Bridge.press("Check_connect.Check", [])
            }
        }
    }
}
