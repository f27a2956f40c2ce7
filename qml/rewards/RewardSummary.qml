import QtQuick
import Chestbound
import "../widgets"

// The summary of a chest: every item it gave, main block then bonus block, over the opened chest.
Item {
    id: summary
    property bool shown: false
    // The chest last opened, for the picture under the lines.
    property int openedKind: 0
    // The game's higher placing of the main block (with a bonus block); the lower one is further up
    // the screen in its units, and the block moves by the difference.
    property int mainYWithBonus: 0
    signal appeared()
    visible: shown
    anchors.fill: parent
    onVisibleChanged: if (visible) { summaryIn.restart(); appeared() }
    function ar(name) { return Bridge.el("Add_reward." + name) }
    function endIcon(i) { return ar("icon_hero_end_" + i).p.sprite }
    NumberAnimation { id: summaryIn; target: summary; property: "opacity"; from: 0; to: 1; duration: 250 }

    // The ribbon with the title.
    Rectangle {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: Math.min(parent.width - 40, titleText.implicitWidth + 80); height: 70
        radius: 35
        border.color: Theme.outline
        border.width: 4
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffe27a" }
            GradientStop { position: 1; color: Theme.goldDeep }
        }
        GameText {
            id: titleText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 30)
            text: Bridge.tr("AddReward.Summary", Bridge.lang)
            font.pixelSize: 38
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
        }
    }
    // The game places the main block higher when a bonus block follows it.
    readonly property var mainPlace: summary.ar("main_mass")
    readonly property bool bonusShown: summary.ar("bonus_mass").p.visible === true
    Column {
        id: mainBlock
        anchors.horizontalCenter: parent.horizontalCenter
        y: 124 - (summary.mainPlace.p.y - summary.mainYWithBonus) * 0.45
        spacing: 8
        Behavior on y { NumberAnimation { duration: 200 } }
        RewardSummaryLine { index: 0; picture: "Items/coin"; live: summary.visible }
        RewardSummaryLine { index: 1; picture: "Items/cristal"; live: summary.visible }
        RewardSummaryLine { index: 2; heroPicture: summary.endIcon(0); live: summary.visible }
        RewardSummaryLine { index: 3; heroPicture: summary.endIcon(1); live: summary.visible }
        RewardSummaryLine { index: 4; heroPicture: summary.endIcon(2); live: summary.visible }
        RewardSummaryLine { index: 5; heroPicture: summary.endIcon(3); live: summary.visible }
        // Line 6 is a fifth main entry unless a bonus entry took its place: without a bonus
        // block it shows here.
        RewardSummaryLine { index: 6; heroPicture: summary.endIcon(4); allowed: !summary.bonusShown; live: summary.visible }
    }
    Column {
        id: bonusBlock
        visible: summary.bonusShown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: mainBlock.bottom
        anchors.topMargin: 14
        spacing: 8
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: bonusTitle.implicitWidth + 40; height: 40
            radius: 20
            color: "#c0120838"
            border.color: "#ffeb04"
            border.width: 3
            GameText {
                id: bonusTitle
                anchors.centerIn: parent
                text: Bridge.tr("AddReward.Bonus_count", Bridge.lang)
                color: "#ffeb04"
                font.pixelSize: 26
            }
        }
        RewardSummaryLine { index: 6; heroPicture: summary.endIcon(4); live: summary.visible }
        RewardSummaryLine { index: 7; heroPicture: summary.endIcon(5); live: summary.visible }
        RewardSummaryLine { index: 8; heroPicture: summary.endIcon(6); live: summary.visible }
        // The new hero or look: its name and caption instead of an amount.
        Item {
            objectName: "reward_add_9"
            readonly property var el: summary.ar("reward_add_9")
            visible: el.p.visible === true
            width: 460; height: 86
            Card { anchors.fill: parent; light: "#a05ae8"; deep: "#4a1890"; edge: Theme.gold; radius: 22 }
            Image {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 72; height: 72
                source: Bridge.art(summary.endIcon(7))
                sourceSize.width: 256; sourceSize.height: 256
            }
            Column {
                x: 92
                width: parent.width - x - 16
                anchors.verticalCenter: parent.verticalCenter
                // The caption, and for a new look whose it is.
                Row {
                    width: parent.width
                    spacing: 8
                    GameText {
                        id: caption
                        width: Math.min(implicitWidth, parent.width)
                        text: summary.ar("info_add_hero_t").p.text
                        font.pixelSize: 20
                        color: "#ffe9a8"
                    }
                    GameText {
                        objectName: "hero_name_end_t"
                        visible: text !== ""
                        width: parent.width - caption.width - parent.spacing
                        text: summary.ar("hero_name_end_t").p.text
                        font.pixelSize: 20
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 14
                        color: Theme.text
                    }
                }
                GameText {
                    width: parent.width
                    text: summary.ar("reward_add_t_9").p.text
                    font.pixelSize: 30
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 16
                    color: Theme.gold
                }
            }
        }
        RewardSummaryLine { index: 10; picture: "Items/cristal"; live: summary.visible }
        RewardSummaryLine { index: 11; picture: "Items/token_x2"; live: summary.visible }
        RewardSummaryLine { index: 12; picture: "Items/ticket"; live: summary.visible }
    }
    // The opened chest fills what room is left under the lines.
    Item {
        id: chestRoom
        readonly property real roomTop: (bonusBlock.visible ? bonusBlock.y + bonusBlock.height : mainBlock.y + mainBlock.height) + 16
        readonly property real roomBottom: parent.height - 100
        readonly property real side: Math.min(300, roomBottom - roomTop)
        visible: side >= 110
        anchors.horizontalCenter: parent.horizontalCenter
        y: roomTop + (roomBottom - roomTop - side) / 2
        width: side; height: side
        Image {
            anchors.centerIn: parent
            width: parent.width * 1.5; height: width
            source: Bridge.art("Fx/glow")
            sourceSize.width: 256; sourceSize.height: 256
            opacity: 0.75
        }
        Image {
            anchors.fill: parent
            source: Bridge.art("Chest/Chest_" + summary.openedKind + "_open")
            sourceSize.width: 512; sourceSize.height: 512
            SequentialAnimation on scale {
                running: (summary.visible && Ambient.shown) && !Comfort.reducedMotion
                loops: 3
                NumberAnimation { from: 1; to: 1.05; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { from: 1.05; to: 1; duration: 900; easing.type: Easing.InOutSine }
            }
        }
    }
}
