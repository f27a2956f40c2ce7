import QtQuick
import Chestbound

// The language chooser: nine buttons, each named in its own language, the chosen one marked.
PanelBase {
    id: lang
    field: "language_panel"

    Rectangle { anchors.fill: parent; color: "#a0080320"; MouseArea { anchors.fill: parent } }
    Card {
        x: 30; y: 130
        width: parent.width - 60
        height: 760
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        width: Math.min(parent.width - 80, Math.max(300, implicitWidth))
        text: Bridge.tr("Language.Title", Bridge.lang)
    }
    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        columns: 1
        spacing: 10
        Repeater {
            model: 9
            Item {
                id: entry
                readonly property var img: Bridge.el("language_panel.button_i_" + index)
                readonly property bool chosen: (img.p.sprite || "") === "ui/Button_lang_chose"
                width: 400; height: 66
                scale: area.pressed ? 0.95 : 1
                Behavior on scale { NumberAnimation { duration: 70 } }
                Image {
                    anchors.fill: parent
                    source: Bridge.art(entry.img.p.sprite || "ui/Button_lang_normal")
                    sourceSize.width: 400; sourceSize.height: 66
                }
                GameText {
                    anchors.centerIn: parent
                    text: Bridge.tr(entry.img.p.label || "", Bridge.lang)
                    // Each name in a font that has its letters, whatever the current language.
                    font.family: index === 7 ? "Noto Sans CJK TC" : index === 8 ? "Noto Sans CJK SC" : "DejaVu Sans"
                    font.pixelSize: 26
                    color: entry.chosen ? "#3a1a00" : Theme.text
                    style: entry.chosen ? Text.Normal : Text.Outline
                }
                Tappable {
                    id: area
                    anchors.fill: parent
                    ringRadius: 30
                    op: "language_panel.New_Language"
                    args: [index]
                    spoken: Bridge.tr(entry.img.p.label || "", Bridge.lang)
                }
            }
        }
    }
}
