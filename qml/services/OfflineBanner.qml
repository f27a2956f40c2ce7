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

    Item {
        id: strip
        visible: banner.open
        x: 92
        y: 8
        width: parent.width - 184
        height: Math.max(72, texts.implicitHeight + 16)
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: "#f22a1050"
            border.color: Theme.red
            border.width: 3
        }
        MouseArea { anchors.fill: parent; onClicked: banner.open = false }
        Column {
            id: texts
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: retry.x - x - 8
            spacing: 1
            GameText {
                width: parent.width
                text: Bridge.tr("Connect.Title", Bridge.lang)
                color: Theme.gold
                font.pixelSize: 19
            }
            GameText {
                width: parent.width
                text: Bridge.tr("Connect.Info", Bridge.lang)
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                maximumLineCount: 3
                outlined: false
                color: Theme.textSoft
                font.pixelSize: 14
            }
        }
        GameButton {
            id: retry
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - width - 10
            width: 104; height: 44
            op: "Check_connect.Check"
            label: Bridge.tr("Connect.Retry", Bridge.lang)
            labelSize: 17
            light: Theme.blue; deep: Theme.blueDeep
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
