import QtQuick
import Chestbound

// A rounded, outlined card with a soft shadow and a glossy top.
Item {
    id: card
    property color light: Theme.cardTop
    property color deep: Theme.cardBottom
    property color edge: Theme.cardEdge
    property int radius: Theme.radius
    property bool gloss: true
    default property alias content: inner.data

    Rounded {
        x: 0; y: 6; width: parent.width; height: parent.height
        corner: card.radius
        color: Theme.shadow
    }
    Rounded {
        anchors.fill: parent
        corner: card.radius
        border.color: Theme.outline
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: card.light }
            GradientStop { position: 1; color: card.deep }
        }
        Rounded {
            anchors.fill: parent
            anchors.margins: 3
            corner: card.radius - 3
            color: "transparent"
            border.color: card.edge
            border.width: 2
            opacity: 0.7
        }
        Rounded {
            visible: card.gloss
            x: 8; y: 6
            width: parent.width - 16
            height: Math.min(parent.height * 0.42, 60)
            corner: card.radius - 6
            gradient: Theme.cardGloss
        }
    }
    Item {
        id: inner
        anchors.fill: parent
    }
}
