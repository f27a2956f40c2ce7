import QtQuick
import Chestbound

// One of our own promotions: a picture made of the game's art, a title and a line.
Item {
    id: promo
    property int index: 0
    readonly property var pictures: [
        ["Chest/Chest_2_open", "Items/cristal", "Items/coin"],
        ["Items/ticket", "Items/booty", "Items/star"],
        ["Hero/Hero_3_0", "Items/power", "rank/rank_12"],
        ["Items/booty", "Items/pass", "Chest/Chest_1_open"]
    ]
    readonly property var colours: [["#ff9d2e", "#7a1fa8"], ["#2fc6ff", "#2338a8"], ["#ff5f8a", "#6a1f9a"], ["#4fe07a", "#1f6a8a"]]
    readonly property int n: Math.max(0, Math.min(3, index))

    Rectangle {
        anchors.fill: parent
        radius: 28
        border.color: Theme.outline
        border.width: 4
        gradient: Gradient {
            GradientStop { position: 0; color: promo.colours[promo.n][0] }
            GradientStop { position: 1; color: promo.colours[promo.n][1] }
        }
    }
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.06
        width: parent.width * 0.9; height: width
        source: Bridge.art("Fx/ray")
        sourceSize.width: 512; sourceSize.height: 512
        opacity: 0.35
    }
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.1
        width: parent.width * 0.62; height: width
        source: Bridge.art(promo.pictures[promo.n][0])
        sourceSize.width: 512; sourceSize.height: 512
        fillMode: Image.PreserveAspectFit
    }
    Image {
        x: parent.width * 0.06; y: parent.height * 0.4
        width: parent.width * 0.26; height: width
        source: Bridge.art(promo.pictures[promo.n][1])
        sourceSize.width: 256; sourceSize.height: 256
        rotation: -12
    }
    Image {
        x: parent.width * 0.68; y: parent.height * 0.36
        width: parent.width * 0.26; height: width
        source: Bridge.art(promo.pictures[promo.n][2])
        sourceSize.width: 256; sourceSize.height: 256
        rotation: 10
    }
    GameText {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.62
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 38
        color: Theme.gold
        text: Bridge.tr("House.Title_" + promo.n, Bridge.lang)
    }
    GameText {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: 14
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 24
        text: Bridge.tr("House.Body_" + promo.n, Bridge.lang)
    }
}
