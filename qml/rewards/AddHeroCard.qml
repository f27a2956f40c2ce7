import QtQuick
import Chestbound

// The new-hero card of the reward panel: a hero who has just joined, or a new look of a hero.
// The caption, the rarity line (or the count of open looks) and the frame come from Add_hero.
Item {
    id: root
    implicitWidth: 420
    implicitHeight: 640

    readonly property var info: Bridge.el("Add_hero.info_t")
    readonly property var rarityLine: Bridge.el("Add_hero.rarity_t")
    readonly property var chromeEl: Bridge.el("Add_hero.chrome")
    // Rarity 6: the ornate frame, a prism halo and a shine across the card.
    readonly property bool special: chromeEl.p.visible === true

    // Each time the card comes up it pops in.
    onVisibleChanged: if (visible) pop.restart()
    Connections {
        target: root.info
        function onPChanged() { if (root.visible) pop.restart() }
    }
    SequentialAnimation {
        id: pop
        NumberAnimation { target: body; property: "scale"; from: 0.3; to: 1.08; duration: 260; easing.type: Easing.OutBack }
        NumberAnimation { target: body; property: "scale"; to: 1; duration: 140 }
    }

    Item {
        id: body
        anchors.fill: parent

        Image {
            anchors.centerIn: card
            width: 760; height: 760
            source: Bridge.art("Fx/ray")
            sourceSize.width: 512; sourceSize.height: 512
            opacity: 0.7
            // Turned by the ambient clock: still once the player rests.
            rotation: root.visible ? (Ambient.time * 360 / 14) % 360 : 0
        }

        // The prism halo of rarity 6: rays in every colour turning the other way.
        Item {
            visible: root.special
            anchors.centerIn: card
            width: 720; height: 720
            rotation: root.visible && root.special ? 360 - (Ambient.time * 18) % 360 : 0
            Repeater {
                model: 12
                Rectangle {
                    x: parent.width / 2 - width / 2
                    y: 0
                    width: 46; height: parent.height / 2
                    transformOrigin: Item.Bottom
                    rotation: index * 30
                    radius: width / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#00ffffff" }
                        GradientStop { position: 0.55; color: Qt.hsla(index / 12, 0.95, 0.65, 0.55) }
                        GradientStop { position: 1; color: Qt.hsla(index / 12, 1, 0.85, 0.9) }
                    }
                }
            }
        }

        // The caption ribbon: "New hero!" or "New look!".
        Rectangle {
            id: ribbon
            z: 3
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: Math.min(root.width, Math.max(260, caption.implicitWidth + 60)); height: 64
            radius: 32
            border.color: Theme.outline
            border.width: 4
            gradient: Gradient {
                GradientStop { position: 0; color: root.special ? "#ffffff" : "#ffe27a" }
                GradientStop { position: 0.5; color: root.special ? "#ffc8f4" : "#ffc93c" }
                GradientStop { position: 1; color: root.special ? "#8a6cff" : Theme.goldDeep }
            }
            GameText {
                id: caption
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 30)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
                text: root.info.p.text || ""
                font.pixelSize: 34
            }
        }

        HeroCard {
            id: card
            comp: "Add_hero"
            chrome: root.chromeEl.p.visible === true
            ownerName: Bridge.el("Add_hero.hero_name_t").p.text || ""
            anchors.horizontalCenter: parent.horizontalCenter
            y: 84
            width: 360; height: 480
        }

        // The rarity line in the rarity colour, or the open looks of a new look, on a dark pill
        // so that every rarity colour reads on every backdrop.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: card.y + card.height + 14
            width: Math.min(root.width, line.implicitWidth + 44); height: 50
            radius: 25
            color: "#d91a0c46"
            border.color: line.color
            border.width: 3
            GameText {
                id: line
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 24)
                text: root.rarityLine.p.text || ""
                // A new hero's line names its rarity: the numeral on the card is read with it.
                Accessible.name: (card.ownerName === "" && card.rarityEl.p.mark ? card.rarityEl.p.mark + ", " : "") + text
                color: root.rarityLine.p.color ? root.rarityLine.p.color : Theme.text
                font.pixelSize: 28
            }
        }

        // Sparkles drifting up around the card.
        Repeater {
            model: 10
            Image {
                property real startX: card.x + (index * 37) % card.width
                x: startX
                width: 26 + (index % 3) * 8; height: width
                source: Bridge.art("Fx/sparkle")
                sourceSize.width: 64; sourceSize.height: 64
                // A few rises as the card shows; each ends faded out.
                SequentialAnimation on y {
                    running: (root.visible && Ambient.shown) && !Comfort.reducedMotion
                    loops: 2
                    PauseAnimation { duration: index * 170 }
                    NumberAnimation { from: card.y + card.height; to: card.y - 30; duration: 1600 + index * 90; easing.type: Easing.OutQuad }
                }
                SequentialAnimation on opacity {
                    running: (root.visible && Ambient.shown) && !Comfort.reducedMotion
                    loops: 2
                    PauseAnimation { duration: index * 170 }
                    NumberAnimation { from: 1; to: 0; duration: 1600 + index * 90 }
                }
            }
        }
    }
}
