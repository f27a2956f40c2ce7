import QtQuick
import Chestbound

// A progress bar of a hero card: a slider element's fill with its text on top and a picture at the
// left end. The numbers come from the component; the bar only draws them.
Item {
    id: bar
    property var slider: null          // a slider element (min, max, value)
    property string label: ""
    property string icon: ""
    property color fill: Theme.gold
    readonly property real fraction: {
        var p = slider ? slider.p : null
        if (!p) return 0
        var span = (p.max || 0) - (p.min || 0)
        if (span <= 0) return (p.value || 0) > 0 ? 1 : 0
        return Math.max(0, Math.min(1, ((p.value || 0) - (p.min || 0)) / span))
    }
    implicitHeight: 34

    Rectangle {
        id: track
        x: bar.icon !== "" ? bar.height * 0.55 : 0
        width: parent.width - x
        height: parent.height * 0.74
        anchors.verticalCenter: parent.verticalCenter
        radius: height / 2
        color: "#a0140a3a"
        border.color: Theme.outline
        border.width: 2
        Rectangle {
            x: 3; y: 3
            height: parent.height - 6
            width: Math.max(height, (parent.width - 6) * bar.fraction)
            visible: bar.fraction > 0
            radius: height / 2
            color: bar.fill
        }
        GameText {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: bar.icon !== "" ? bar.height * 0.2 : 0
            width: parent.width - bar.height * 0.8
            horizontalAlignment: Text.AlignHCenter
            text: bar.label
            font.pixelSize: Math.round(bar.height * 0.5)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
    }
    Image {
        visible: bar.icon !== ""
        width: bar.height * 1.15; height: width
        anchors.verticalCenter: parent.verticalCenter
        x: -bar.height * 0.1
        source: Bridge.art(bar.icon)
        sourceSize.width: 96; sourceSize.height: 96
        fillMode: Image.PreserveAspectFit
    }
}
