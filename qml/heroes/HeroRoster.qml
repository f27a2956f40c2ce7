import QtQuick
import Chestbound

// The roster: all 47 cards in the order Hero_check_index gives (owned first), the owned count,
// and a scroll position the component keeps or resets.
Item {
    id: roster
    readonly property var orderEl: Bridge.el("Hero_check_index.mass_hero")
    readonly property var countEl: Bridge.el("Hero_check_index.count_hero_t")
    readonly property var bar: Bridge.el("Hero_check_index.scrollBar")
    readonly property var order: {
        var s = orderEl.p.order || ""
        return s === "" ? [] : s.split(",").map(Number)
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -6
        width: 150; height: 38
        radius: 19
        color: "#b0140a3a"
        border.color: Theme.gold
        border.width: 2
        Row {
            anchors.centerIn: parent
            spacing: 6
            Image {
                width: 30; height: 30
                anchors.verticalCenter: parent.verticalCenter
                source: Bridge.art("Hero_icon/Icon_hero_0")
                sourceSize.width: 64; sourceSize.height: 64
            }
            GameText {
                objectName: "count_hero_t"
                anchors.verticalCenter: parent.verticalCenter
                text: roster.countEl.p.text || ""
                font.pixelSize: 22
            }
        }
    }

    // The cards in rows of three, built as they scroll into sight (and a screen ahead), not all
    // at once: a card holds a few hundred objects, and most of the roster is below the fold.
    Item {
        id: cards
        y: 40
        width: parent.width
        height: parent.height - y
        clip: true
        GridView {
            id: flick
            objectName: "roster_cards"
            x: (parent.width - 3 * 146 - 2 * 11) / 2
            width: 3 * cellWidth
            height: parent.height
            cellWidth: 146 + 11
            cellHeight: 196 + 11
            cacheBuffer: 420
            boundsBehavior: Flickable.StopAtBounds
            header: Item { width: 1; height: 8 }
            model: roster.order
            delegate: RosterCard { heroId: modelData }
            // The scroll bar's value is 1 at the top, 0 at the bottom.
            readonly property real range: Math.max(0, contentHeight - height)
            function apply() {
                var v = roster.bar.p.value
                if (v !== undefined) contentY = originY + (1 - v) * range
            }
            Connections {
                target: roster.bar
                function onPChanged() { flick.apply() }
            }
            onRangeChanged: apply()
            // A new order builds the cards anew, and the view would start again at the top.
            onCountChanged: Qt.callLater(apply)
            onMovementEnded: {
                var v = range > 0 ? 1 - (contentY - originY) / range : 1
                Bridge.call("Hero_check_index.Scroll", [Math.round(v * 1000)])
            }
        }
    }
    Rectangle {
        // A thin scroll indicator on the right edge.
        anchors.right: parent.right
        anchors.rightMargin: -10
        y: cards.y + (flick.range > 0 ? (flick.contentY - flick.originY) / flick.range * (cards.height - height) : 0)
        width: 6; height: 80; radius: 3
        color: Theme.gold
        opacity: flick.range > 0 ? 0.8 : 0
    }
    // Tab walks on to the cards below the fold with the view following.
    FollowFocus { view: flick }
}
