import QtQuick
import Chestbound

// A full-screen ad of the simulated network: the promotion, the "Ad" tag, the test mark, and a
// countdown with the close control. `rewarded` shows the seconds to the gift; an interstitial
// shows the seconds until it may be closed.
Item {
    id: screen
    property bool rewarded: false
    readonly property var panel: Bridge.el(rewarded ? "House_ads.rewarded" : "House_ads.interstitial")
    readonly property var countdown: Bridge.el("House_ads.countdown")
    readonly property bool closable: rewarded || Bridge.el("House_ads.can_close").p.visible === true
    objectName: rewarded ? "house_rewarded" : "house_interstitial"
    visible: panel.p.visible === true
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "#f2080316" }
    MouseArea { anchors.fill: parent }

    // Its pictures are large: made only while the ad shows, and let go with it.
    Loader {
        x: 30; y: 110
        width: parent.width - 60; height: 700
        active: screen.visible
        sourceComponent: HousePromo { index: parseInt(Bridge.el("House_ads.promo").p.text || "0") }
    }
    Rectangle {
        x: 30; y: 40
        width: adTag.implicitWidth + 24; height: 40
        radius: 10
        color: "#c0000000"
        GameText { id: adTag; anchors.centerIn: parent; font.pixelSize: 20; text: Bridge.tr("House.Ad", Bridge.lang) }
    }
    Rectangle {
        objectName: "test_mark"
        visible: Bridge.el("House_ads.test_ad").p.visible === true
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: testTag.implicitWidth + 28; height: 40
        radius: 10
        color: Theme.red
        border.color: Theme.outline; border.width: 3
        GameText { id: testTag; anchors.centerIn: parent; font.pixelSize: 20; text: Bridge.tr("House.Test", Bridge.lang) }
    }
    // The countdown, over the top right corner; the close control takes its place once live.
    Rectangle {
        objectName: "countdown"
        visible: !screen.rewarded && !screen.closable || screen.rewarded
        x: parent.width - width - 30; y: 36
        width: 110; height: 48
        radius: 24
        color: "#c0000000"
        border.color: Theme.gold; border.width: 3
        GameText {
            anchors.centerIn: parent
            font.pixelSize: 26
            text: (screen.countdown.p.text || "") + " s"
        }
    }
    RoundButton {
        objectName: "ad_close"
        visible: screen.closable
        x: screen.rewarded ? 30 : parent.width - width - 30
        y: screen.rewarded ? 840 : 32
        icon: "ui/Icon_close"
        light: Theme.grey; deep: Theme.greyDeep
        onClicked: Bridge.call("House_ads.Close")
    }
    GameText {
        visible: screen.rewarded
        x: 100; y: 826
        width: parent.width - 130
        wrapMode: Text.WordWrap
        font.pixelSize: 22
        color: Theme.textSoft
        text: Bridge.tr("House.Reward_rule", Bridge.lang)
    }
    GameText {
        visible: screen.rewarded
        x: 100; y: 880
        width: parent.width - 130
        font.pixelSize: 26
        color: Theme.gold
        text: Bridge.tr("House.Reward_in", Bridge.lang) + " " + (screen.countdown.p.text || "") + " s"
    }
    GameText {
        visible: !screen.rewarded && !screen.closable
        anchors.horizontalCenter: parent.horizontalCenter
        y: 850
        font.pixelSize: 24
        color: Theme.textSoft
        text: Bridge.tr("House.Close_in", Bridge.lang) + " " + (screen.countdown.p.text || "") + " s"
    }
}
