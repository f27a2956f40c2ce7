import QtQuick
import Chestbound

// One statistic of the detail page: its name and five pips, as many lit as the component shows.
Item {
    id: stat
    property int bar: 1
    property string labelKey: ""
    implicitHeight: 30

    GameText {
        id: name
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - pips.width - 8
        text: Bridge.tr(stat.labelKey, Bridge.lang)
        font.pixelSize: 17
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        color: Theme.textSoft
    }
    Row {
        id: pips
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Repeater {
            model: 5
            Rectangle {
                readonly property var pip: Bridge.el("Hero_full_info.stat_" + stat.bar + "_" + index)
                objectName: "stat_" + stat.bar + "_" + index + (pip.p.visible === true ? "_on" : "_off")
                width: 16; height: 16
                radius: 5
                rotation: 45
                border.color: Theme.outline
                border.width: 2
                color: pip.p.visible === true ? Theme.gold : "#40ffffff"
            }
        }
    }
}
