import QtQuick
import Chestbound

// How the game is played: a scrolling page of our own text, one section per part of the game.
PanelBase {
    id: rules
    field: "rules_panel"
    readonly property var bar: Bridge.el("Scroll_open_rules.scrollBar")
    readonly property var sections: [
        { title: "Rules.Title_Chests", text: "Rules.Text_Chests", icon: "Chest/Chest_1_body", lid: "Chest/Chest_1_lid" },
        { title: "Rules.Title_Matches", text: "Rules.Text_Matches", icon: "Items/ticket" },
        { title: "Rules.Title_Heroes", text: "Rules.Text_Heroes", icon: "Hero_icon/Icon_hero_5" },
        { title: "Rules.Title_Road", text: "Rules.Text_Road", icon: "Items/booty" },
        { title: "Rules.Title_Pass", text: "Rules.Text_Pass", icon: "Items/pass" },
        { title: "Rules.Title_Shop", text: "Rules.Text_Shop", icon: "Items/coin" },
        { title: "Rules.Title_Gifts", text: "Rules.Text_Gifts", icon: "Items/cristal" }
    ]

    PageFrame {
        titleKey: "Menu.Rules"
        placeholder: false
        Flickable {
            id: flick
            anchors.fill: parent
            anchors.topMargin: -10
            clip: true
            contentWidth: width
            contentHeight: column.height + 20
            boundsBehavior: Flickable.StopAtBounds
            // The scroll bar's value is 1 at the top, 0 at the bottom.
            readonly property real range: Math.max(0, contentHeight - height)
            Connections {
                target: rules.bar
                function onPChanged() {
                    const v = rules.bar.p.value
                    if (v !== undefined) flick.contentY = (1 - v) * flick.range
                }
            }
            Column {
                id: column
                width: flick.width
                spacing: 10
                GameText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: Bridge.tr("Rules.Intro", Bridge.lang)
                    font.pixelSize: 20
                    color: Theme.textSoft
                    outlined: false
                }
                Repeater {
                    model: rules.sections
                    Column {
                        width: column.width
                        spacing: 4
                        Row {
                            spacing: 10
                            Image {
                                width: 40; height: 40
                                source: Bridge.art(modelData.icon)
                                sourceSize.width: 96; sourceSize.height: 96
                                fillMode: Image.PreserveAspectFit
                                // A chest is drawn in two parts: the body and its lid on top.
                                Image {
                                    anchors.fill: parent
                                    visible: modelData.lid !== undefined
                                    source: visible ? Bridge.art(modelData.lid) : ""
                                    sourceSize.width: 96; sourceSize.height: 96
                                    fillMode: Image.PreserveAspectFit
                                }
                            }
                            GameText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: Bridge.tr(modelData.title, Bridge.lang)
                                color: Theme.gold
                                font.pixelSize: 25
                            }
                        }
                        GameText {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: Bridge.tr(modelData.text, Bridge.lang)
                            font.pixelSize: 19
                            font.bold: false
                            outlined: false
                            lineHeight: 1.08
                        }
                    }
                }
            }
        }
        Rectangle {
            // A thin scroll indicator on the right edge.
            anchors.right: parent.right
            anchors.rightMargin: -10
            y: flick.range > 0 ? flick.contentY / flick.range * (flick.height - height) : 0
            width: 6; height: 80; radius: 3
            color: Theme.gold
            opacity: flick.range > 0 ? 0.8 : 0
        }
    }
}
