import QtQuick
import Chestbound

// While offline: a strip at the top says what is wrong and offers a retry, then after a few
// seconds it folds into a small chip in the bottom-left corner, where no control lies. It takes
// no input outside itself, so play goes on around it.
Item {
    id: banner
    readonly property var panel: Bridge.el("Check_connect.no_connect_panel")
    readonly property bool offline: panel.p.visible === true
    property bool open: true
    objectName: "no_connect_panel"
    anchors.fill: parent
    visible: offline
    onOfflineChanged: if (offline) open = true

    Timer {
        running: banner.visible && banner.open
        interval: 6000
        onTriggered: banner.open = false
    }

    // The title shares its row with the retry control; the explanation below has the whole
    // width and two lines, its letters a little smaller where a language needs more, so the strip
    // stays clear of the page titles under it.
    Item {
        id: strip
        visible: banner.open
        x: 92
        y: 8
        width: parent.width - 184
        height: info.y + info.height + 8
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: "#f22a1050"
            border.color: Theme.red
            border.width: 3
        }
        MouseArea { anchors.fill: parent; onClicked: banner.open = false }
        GameText {
            x: 14
            anchors.verticalCenter: retry.verticalCenter
            width: retry.x - x - 8
            text: Bridge.tr("Connect.Title", Bridge.lang)
            color: Theme.gold
            font.pixelSize: 19
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 13
        }
        GameButton {
            id: retry
            x: parent.width - width - 8
            y: 6
            width: Math.max(90, Math.ceil(retryText.advanceWidth) + 30); height: 36
            op: "Check_connect.Check"
            label: retryText.text
            labelSize: retryText.font.pixelSize
            light: Theme.blue; deep: Theme.blueDeep
        }
        TextMetrics {
            id: retryText
            font.family: Bridge.font
            font.bold: true
            font.pixelSize: 16
            text: Bridge.tr("Connect.Retry", Bridge.lang)
        }
        FontMetrics {
            id: infoFont
            font.family: Bridge.font
            font.bold: true
            font.pixelSize: 14
        }
        GameText {
            id: info
            x: 14
            y: retry.y + retry.height + 2
            width: parent.width - 28
            height: Math.ceil(infoFont.height * 2)
            text: Bridge.tr("Connect.Info", Bridge.lang)
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            fontSizeMode: Text.Fit
            minimumPixelSize: 11
            verticalAlignment: Text.AlignVCenter
            outlined: false
            color: Theme.textSoft
            font.pixelSize: 14
        }
    }

    // Folded: a red "!" that opens the strip again and probes once more.
    Rectangle {
        objectName: "no_connect_chip"
        visible: !banner.open
        x: 10
        y: parent.height - height - 14
        width: 46; height: 46; radius: 23
        color: Theme.red
        border.color: Theme.outline
        border.width: 3
        GameText {
            anchors.centerIn: parent
            text: "!"
            font.pixelSize: 26
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                banner.open = true
                Bridge.press("Check_connect.Check", [])
            }
        }
    }
}
