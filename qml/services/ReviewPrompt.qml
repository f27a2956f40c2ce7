import QtQuick
import Chestbound

// The review prompt: five stars and "later", over everything while it is asked (the game keeps it
// back while a reward or an ad shows). Keys reach only its buttons; a player on the keyboard finds
// the focus on "later".
Item {
    id: prompt
    readonly property var el: Bridge.el("Review_prompt.prompt")
    property int hover: 0
    objectName: "review_prompt"
    anchors.fill: parent
    visible: el.p.visible === true
    onVisibleChanged: {
        hover = 0
        const focused = Window.activeFocusItem
        if (visible && focused && focused.activeFocusOnTab) later.takeFocus()
    }
    // Built at the moment it is first asked, already shown.
    Component.onCompleted: {
        const focused = Window.activeFocusItem
        if (visible && focused && focused.activeFocusOnTab) later.takeFocus()
    }

    Rectangle {
        anchors.fill: parent
        color: "#b0080320"
        MouseArea { anchors.fill: parent }  // the game waits under the prompt
    }
    Card {
        id: card
        anchors.centerIn: parent
        width: parent.width - 80
        height: 300
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            width: card.width - 48
            spacing: 16
            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Bridge.tr("Review.Title", Bridge.lang)
                color: Theme.gold
                font.pixelSize: 30
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18
            }
            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                text: Bridge.tr("Review.Ask", Bridge.lang)
                color: Theme.textSoft
                font.pixelSize: 21
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Repeater {
                    model: 5
                    Item {
                        width: 66; height: 66
                        scale: tap.pressed ? 0.88 : 1
                        Text {
                            anchors.centerIn: parent
                            text: "\u2605"
                            textFormat: Text.PlainText
                            font.family: "DejaVu Sans"
                            font.pixelSize: 60
                            color: index < prompt.hover ? Theme.gold : "#5a4a9a"
                            style: Text.Outline
                            styleColor: Theme.outline
                        }
                        Tappable {
                            id: tap
                            anchors.fill: parent
                            ringRadius: 33
                            hoverEnabled: true
                            onContainsMouseChanged: if (containsMouse) prompt.hover = index + 1
                            onActiveFocusChanged: if (activeFocus) prompt.hover = index + 1
                            onActivated: Bridge.press("Review_prompt.Star", [index + 1])
                            spoken: Bridge.tr("Access.Stars", Bridge.lang) + " " + (index + 1)
                        }
                    }
                }
            }
            GameButton {
                id: later
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200; height: 58
                op: "Review_prompt.Later"
                label: Bridge.tr("Review.Later", Bridge.lang)
                light: Theme.grey; deep: Theme.greyDeep
            }
        }
    }
}
