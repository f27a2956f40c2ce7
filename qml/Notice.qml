import QtQuick
import Chestbound

// The notice line: one short message near the bottom, for as long as the game shows it. The
// question before Esc quits takes the line while it stands.
Item {
    id: notice
    readonly property var info: Bridge.el("Info_text.info_t")
    readonly property bool asking: Bridge.el("Panel_Manager.quit_ask").p.visible === true
    readonly property bool shown: asking || info.p.visible === true
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 770
        width: Math.min(parent.width - 40, label.implicitWidth + 60)
        height: label.implicitHeight + 28
        opacity: notice.shown ? 1 : 0
        visible: opacity > 0
        // A new notice is said at once.
        Accessible.role: Accessible.AlertMessage
        Accessible.name: label.text
        Behavior on opacity { NumberAnimation { duration: 160 } }
        Rounded {
            anchors.fill: parent
            corner: 20
            color: "#e0140a3a"
            border.color: Theme.gold
            border.width: 3
        }
        GameText {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, notice.width - 100)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: notice.asking ? Bridge.tr("Info.QuitAgain", Bridge.lang) : (notice.info.p.text || "")
            font.pixelSize: 22
        }
    }
}
