import QtQuick
import Chestbound

// The look every hero card shares: a framed portrait on a glow of the hero's rarity colour, the
// ornate frame for rarity 6, and a name plate. `comp` names the card's component
// ("Add_hero"); the portrait, name and rarity tint are read from its elements.
Item {
    id: card
    property string comp: "Add_hero"
    property bool chrome: false          // the ornate frame of rarity 6
    property bool showName: true
    // Above the name on a look card: whose look it is (empty otherwise).
    property string ownerName: ""
    implicitWidth: 360
    implicitHeight: 480

    readonly property var portrait: Bridge.el(comp + ".hero_tr")
    readonly property var nameEl: Bridge.el(comp + ".name_t")
    readonly property var rarityEl: Bridge.el(comp + ".rarity_i")
    readonly property color rarityColor: chrome ? "#fff4d0" : (rarityEl.p.color ? rarityEl.p.color : Theme.gold)
    readonly property bool highlighted: (portrait.p.material || "") !== ""

    // Soft glow of the rarity colour behind the card.
    Rectangle {
        anchors.centerIn: frame
        width: frame.width + 44; height: frame.height + 44
        radius: 48
        color: Qt.rgba(card.rarityColor.r, card.rarityColor.g, card.rarityColor.b, 0.35)
        // A few pulses as the card shows, then a steady glow.
        SequentialAnimation on opacity {
            running: (card.visible && Ambient.shown) && !Comfort.reducedMotion
            loops: 3
            NumberAnimation { from: 0.55; to: 1; duration: 1100; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1; to: 0.55; duration: 1100; easing.type: Easing.InOutSine }
        }
    }
    Item {
        id: frame
        anchors.fill: parent
        Rectangle {
            x: 0; y: 8; width: parent.width; height: parent.height
            radius: 30
            color: Theme.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 30
            border.color: Theme.outline
            border.width: 4
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(card.rarityColor, 1.25) }
                GradientStop { position: 0.5; color: Qt.darker(card.rarityColor, 1.6) }
                GradientStop { position: 1; color: "#1d0f52" }
            }
        }
        // The highlight of a new portrait: a warm light behind it while it lasts. Nothing is laid over
        // the portrait, so that it is seen in its own colours from the start.
        Image {
            anchors.centerIn: face
            width: face.width; height: width
            source: Bridge.art("Fx/glow")
            sourceSize.width: 256; sourceSize.height: 256
            opacity: card.highlighted ? 0.9 : 0
            Behavior on opacity { NumberAnimation { duration: 500 } }
        }
        Image {
            id: face
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.06
            width: parent.width * 0.9; height: width
            source: Bridge.art(card.portrait.p.sprite || "")
            sourceSize.width: 512; sourceSize.height: 512
            fillMode: Image.PreserveAspectFit
        }
        // Rarity 6: a band of light sweeps across the portrait a few times.
        Item {
            anchors.fill: face
            clip: true
            visible: card.chrome
            Rectangle {
                id: sweep
                width: 80; height: parent.height * 1.8
                y: -parent.height * 0.4
                rotation: 24
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#00ffffff" }
                    GradientStop { position: 0.5; color: "#b0ffffff" }
                    GradientStop { position: 1; color: "#00ffffff" }
                }
                SequentialAnimation on x {
                    running: (card.visible && card.chrome && Ambient.shown) && !Comfort.reducedMotion
                    loops: 3
                    NumberAnimation { from: -160; to: face.width + 80; duration: 900; easing.type: Easing.InOutQuad }
                    PauseAnimation { duration: 1300 }
                }
            }
        }
        Image {
            anchors.fill: parent
            source: Bridge.art(card.chrome ? "Frame/rarity_6" : "Frame/card")
            sourceSize.width: 360; sourceSize.height: 480
        }
        // The rarity's numeral over its colour, in the card's corner.
        RarityMark {
            objectName: "rarity_mark"
            x: 24; y: 24
            size: 30
            mark: card.rarityEl.p.mark || ""
            tint: card.rarityColor
        }
        Rectangle {
            visible: card.showName
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.height * 0.05
            width: parent.width * 0.86; height: card.ownerName !== "" ? 84 : 56
            radius: 28
            color: "#cc1a0c46"
            border.color: card.rarityColor
            border.width: 3
            Column {
                anchors.centerIn: parent
                width: parent.width - 24
                GameText {
                    objectName: "hero_name_t"
                    visible: card.ownerName !== ""
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: card.ownerName
                    color: Theme.textSoft
                    font.pixelSize: 22
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                }
                GameText {
                    objectName: "name_t"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: card.nameEl.p.text || ""
                    color: card.ownerName !== "" ? Theme.gold : Theme.text
                    font.pixelSize: 28
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                }
            }
        }
    }
}
