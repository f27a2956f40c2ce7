import QtQuick
import Chestbound

// The menu overlay: music and sound switches and the entries to other pages. It slides in and
// out as the menu's animation says.
PanelBase {
    id: menu
    field: "menu_panel"
    readonly property var anima: Bridge.el("Menu_panel.anima")
    readonly property var musicI: Bridge.el("Menu_panel.music_i")
    readonly property var soundI: Bridge.el("Menu_panel.sound_i")
    readonly property bool shut: anima.p.state === "Close"

    Rectangle {
        anchors.fill: parent
        color: "#b0080320"
        opacity: menu.shut ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 220 } }
        MouseArea { anchors.fill: parent; onClicked: Bridge.press("Menu_panel.Close", []) }
    }
    Item {
        id: sheet
        width: parent.width - 70
        height: 780
        x: 35
        // Under the saves page the menu's buttons are out of the way of the keyboard too.
        visible: Bridge.el("Saves_panel.saves_panel").p.visible !== true
        y: menu.shut ? parent.height + 40 : 150
        opacity: menu.shut ? 0 : 1
        Behavior on y { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }
        Behavior on opacity { NumberAnimation { duration: 200 } }
        MouseArea { anchors.fill: parent }  // taps on the card stay on the card

        Card { anchors.fill: parent }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -30; width: 280
            text: Bridge.tr("Menu.Title", Bridge.lang)
        }
        RoundButton {
            x: parent.width - width + 12; y: -26
            op: "Menu_panel.Close"
            icon: "ui/Icon_close"
            light: Theme.red; deep: Theme.redDeep
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 58
            spacing: 26
            Switch {
                op: "Menu_panel.Music"; icon: "ui/Icon_music"; labelKey: "Menu.Music"
                sprite: menu.musicI.p.sprite || ""
            }
            Switch {
                op: "Menu_panel.Sound"; icon: "ui/Icon_sound"; labelKey: "Menu.Sound"
                sprite: menu.soundI.p.sprite || ""
            }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 226
            spacing: 8
            MenuEntry { op: "language_panel.Open"; icon: "ui/Icon_language"; labelKey: "Menu.Language" }
            MenuEntry { op: "Menu_panel.Rules"; icon: "ui/Icon_rules"; labelKey: "Menu.Rules" }
            MenuEntry { op: "Menu_panel.Share"; icon: "ui/Icon_share"; labelKey: "Menu.Share" }
            MenuEntry { op: "Menu_panel.Review"; icon: "ui/Icon_review"; labelKey: "Menu.Review" }
            MenuEntry { op: "Send_panel.Open"; icon: "ui/Icon_feedback"; labelKey: "Menu.Feedback" }
            MenuEntry { op: "Saves_panel.Open"; icon: "ui/Icon_saves"; labelKey: "Menu.Saves" }
            // Comfort: kept with the window's own settings, not in the record.
            Column {
                spacing: 8
                GameButton {
                    objectName: "menu_motion"
                    width: 380; height: 56
                    label: Bridge.tr("Menu.Motion", Bridge.lang) + ": " + Bridge.tr(Comfort.reducedMotion ? "Menu.On" : "Menu.Off", Bridge.lang)
                    labelSize: 22
                    light: Theme.green; deep: Theme.greenDeep
                    onClicked: Comfort.setReducedMotion(!Comfort.reducedMotion)
                }
                GameButton {
                    objectName: "menu_text_size"
                    width: 380; height: 56
                    label: Bridge.tr("Menu.TextSize", Bridge.lang) + ": " + Comfort.textSize + " %"
                    labelSize: 22
                    light: Theme.green; deep: Theme.greenDeep
                    onClicked: Comfort.nextTextSize()
                }
            }
        }
    }

    component Switch: Item {
        id: sw
        property string op
        property string icon
        property string labelKey
        property string sprite
        readonly property bool on: sprite === "ui/Switch_on"
        width: 180; height: 150
        Card {
            anchors.fill: parent
            light: "#3b2699"; deep: "#26166a"
            radius: 18
        }
        Image {
            x: 16; y: 14; width: 48; height: 48
            source: Bridge.art(sw.icon)
            sourceSize.width: 96; sourceSize.height: 96
        }
        GameText {
            x: 72; y: 26; width: sw.width - 82
            text: Bridge.tr(sw.labelKey, Bridge.lang)
            font.pixelSize: 21
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
        Image {
            id: knob
            anchors.horizontalCenter: parent.horizontalCenter
            y: 76; width: 120; height: 58
            source: Bridge.art(sw.sprite)
            sourceSize.width: 240; sourceSize.height: 116
            scale: area.pressed ? 0.94 : 1
        }
        Tappable {
            id: area
            anchors.fill: parent
            onActivated: Bridge.press(sw.op, [])
            spoken: Bridge.tr(sw.labelKey, Bridge.lang) + ", " + Bridge.tr(sw.on ? "Menu.On" : "Menu.Off", Bridge.lang)
        }
    }
    component MenuEntry: GameButton {
        property string labelKey
        width: 380; height: 56
        label: Bridge.tr(labelKey, Bridge.lang)
        labelSize: 23
        light: Theme.blue; deep: Theme.blueDeep
    }
}
