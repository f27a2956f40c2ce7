import QtQuick
import Chestbound

// The odds page of a chest, over whatever panel shows the chest buttons.
Item {
    id: page
    readonly property var panelEl: Bridge.el("Odds_panel.odds_panel")
    objectName: "odds_panel"
    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: Bridge.tr("Odds.Button", Bridge.lang) + ", " + (Bridge.el("Odds_panel.title_t").p.text || "")
    visible: panelEl.p.visible === true

    Rectangle {
        anchors.fill: parent
        color: "#c0080320"
        MouseArea { anchors.fill: parent; onClicked: Bridge.press("Odds_panel.Close", []) }
    }
    Card {
        id: card
        x: 24; y: 112; width: parent.width - 48; height: 800
        MouseArea { anchors.fill: parent }  // taps on the card stay on the card
        Column {
            x: 22; y: 48
            width: parent.width - 44
            spacing: 6
            Repeater {
                model: 13
                Item {
                    readonly property var label: Bridge.el("Odds_panel.label_" + index)
                    readonly property var value: Bridge.el("Odds_panel.value_" + index)
                    width: parent.width
                    height: index === 5 ? 52 : index >= 6 ? 42 : 38
                    Rectangle {
                        anchors.fill: parent
                        anchors.bottomMargin: index === 5 ? 14 : 0
                        radius: 10
                        color: index % 2 === 0 ? "#30ffffff" : "#18ffffff"
                    }
                    // A rarity's name on a dark pill, so that its colour reads on the page's purple.
                    Rectangle {
                        visible: index >= 6
                        id: pill
                        x: 4; y: 5
                        width: 170; height: 32
                        radius: 16
                        color: "#e01a0c46"
                        border.color: label.p.color || Theme.outline
                        border.width: 2
                        RarityMark {
                            id: mark
                            anchors.verticalCenter: parent.verticalCenter
                            x: 2
                            size: 15
                            mark: label.p.mark || ""
                            tint: label.p.color || Theme.outline
                        }
                    }
                    GameText {
                        x: index >= 6 ? pill.x + mark.width + 8 : 10; y: 0
                        width: index >= 6 ? pill.width - mark.width - 14 : 190
                        height: index >= 6 ? 42 : 38
                        verticalAlignment: Text.AlignVCenter
                        text: label.p.text || ""
                        font.pixelSize: 18
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 11
                        color: label.p.color || Theme.text
                        Accessible.name: (index >= 6 && label.p.mark ? label.p.mark + ", " : "") + text
                    }
                    GameText {
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        width: parent.width - (index >= 6 ? 182 : 210)
                        height: index >= 6 ? 42 : 38
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        // A rarity's two chances (new hero · new look) stand one above the other.
                        text: index >= 6 ? (value.p.text || "").split(" · ").join("\n") : (value.p.text || "")
                        font.pixelSize: index >= 6 ? 16 : 18
                        lineHeight: 0.9
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 10
                        outlined: false
                        color: Theme.textSoft
                    }
                }
            }
        }
        GameText {
            x: 22; width: parent.width - 44
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 18
            height: 110
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            text: Bridge.el("Odds_panel.note_t").p.text || ""
            font.pixelSize: 16
            fontSizeMode: Text.Fit
            minimumPixelSize: 11
            outlined: false
            color: Theme.textSoft
        }
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 82; width: 380
        text: Bridge.tr("Odds.Button", Bridge.lang) + " · " + (Bridge.el("Odds_panel.title_t").p.text || "")
    }
    RoundButton {
        x: parent.width - 24 - width / 2 - 8; y: 88
        op: "Odds_panel.Close"
        icon: "ui/Icon_close"
        light: Theme.red; deep: Theme.redDeep
    }
}
