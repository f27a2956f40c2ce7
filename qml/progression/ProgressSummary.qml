import QtQuick
import Chestbound

// The main panel's strip for the road and the pass: league, booty and the next reward with its
// bar on the left; the pass level and its points on the right. Each half opens its page.
Item {
    id: strip
    implicitHeight: 56
    readonly property int roadCount: Bridge.el("Rewards_panel.reward_mass").p.count || 0

    function nextIcon() {
        for (var i = 0; i < roadCount; ++i) {
            var p = Bridge.el("Rewards_panel.icon_reward_next_" + i).p
            if (p.visible === true) return p.sprite || ""
        }
        return ""
    }
    function league() {
        for (var i = 1; i < 9; ++i)
            if (Bridge.el("Rewards_panel.icon_rand_" + i).p.visible === true)
                return Bridge.el("Rewards_panel.icon_rand_" + i).p.sprite || ""
        return ""
    }
    component Bar: Rectangle {
        property var el
        radius: height / 2
        color: "#1e1250"
        border.color: Theme.outline
        border.width: 2
        Rounded {
            x: 2; y: 2
            height: parent.height - 4
            readonly property real span: (parent.el.p.max || 1) - (parent.el.p.min || 0)
            readonly property real f: span > 0 ? Math.max(0, Math.min(1, ((parent.el.p.value || 0) - (parent.el.p.min || 0)) / span)) : 0
            width: Math.max(height, (parent.width - 4) * f)
            visible: f > 0
            corner: height / 2
            color: Theme.gold
        }
    }

    Card {
        id: roadHalf
        objectName: "summary_road"
        width: parent.width / 2 - 5; height: parent.height
        radius: 16
        gloss: false
        light: "#3a2a9e"; deep: "#24175f"
        Image {
            id: leagueIcon
            x: 6; anchors.verticalCenter: parent.verticalCenter
            width: 42; height: 42
            source: Bridge.art(strip.league())
            sourceSize.width: 96; sourceSize.height: 96
        }
        GameText {
            x: leagueIcon.x + leagueIcon.width + 4; y: 4
            width: nextIcon.x - x - 4
            text: Bridge.el("Rewards_panel.booty_t").p.text || "0"
            font.pixelSize: 20
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
        Bar {
            x: leagueIcon.x + leagueIcon.width + 4; y: 32
            width: nextIcon.x - x - 4; height: 14
            el: Bridge.el("Rewards_panel.slider")
        }
        Image {
            id: nextIcon
            // Left of the corner where the "!" sits.
            x: parent.width - width - 30; anchors.verticalCenter: parent.verticalCenter
            width: 40; height: 40
            source: Bridge.art(strip.nextIcon())
            sourceSize.width: 96; sourceSize.height: 96
            fillMode: Image.PreserveAspectFit
        }
        Badge { shown: Bridge.el("Rewards_panel.reward_add").p.visible === true }
        Tappable {
            anchors.fill: parent
            ringRadius: 16
            onActivated: Bridge.press("Rewards_panel.Open", [])
            spoken: Bridge.tr("Page.Road", Bridge.lang) + ", " + Bridge.tr("Road.Booty", Bridge.lang) + " "
                    + (Bridge.el("Rewards_panel.booty_t").p.text || "0")
        }
    }
    Card {
        objectName: "summary_pass"
        x: parent.width / 2 + 5
        width: parent.width / 2 - 5; height: parent.height
        radius: 16
        gloss: false
        light: "#3a2a9e"; deep: "#24175f"
        Rectangle {
            id: lv
            x: 6; anchors.verticalCenter: parent.verticalCenter
            width: 42; height: 42
            radius: 21
            color: Theme.gold
            border.color: Theme.outline
            border.width: 3
            GameText {
                anchors.centerIn: parent
                width: parent.width - 6
                horizontalAlignment: Text.AlignHCenter
                text: Bridge.el("Pass_panel.lv_pass_t").p.text || "0"
                font.pixelSize: 19
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
            }
        }
        Image {
            id: passIcon
            x: parent.width - width - 8; anchors.verticalCenter: parent.verticalCenter
            width: 38; height: 38
            source: Bridge.art("Items/pass")
            sourceSize.width: 96; sourceSize.height: 96
        }
        GameText {
            x: lv.x + lv.width + 6; y: 4
            width: passIcon.x - x - 4
            text: Bridge.el("Pass_panel.pass_t").p.text || ""
            font.pixelSize: 18
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
        Bar {
            x: lv.x + lv.width + 6; y: 32
            width: passIcon.x - x - 4; height: 14
            el: Bridge.el("Pass_panel.slider")
        }
        Tappable {
            anchors.fill: parent
            ringRadius: 16
            op: "Pass_panel.Open"
            spoken: Bridge.tr("Page.Pass", Bridge.lang) + ", " + Bridge.tr("Pass.Level", Bridge.lang) + " "
                    + (Bridge.el("Pass_panel.lv_pass_t").p.text || "0")
        }
    }
}
