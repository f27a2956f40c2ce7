import QtQuick
import Chestbound

// A full page: a title ribbon over a big framed card. Pages whose contents come later show a
// friendly word in the card; the back button of the navigation lies over the top left.
Item {
    id: page
    property string titleKey: ""
    property string icon: ""
    property bool placeholder: true
    default property alias content: body.data
    anchors.fill: parent

    Card {
        id: frame
        x: 22; y: 118
        width: parent.width - 44
        height: parent.height - 150
        Item {
            id: body
            anchors.fill: parent
            anchors.margins: 18
            anchors.topMargin: 44
        }
        Column {
            visible: page.placeholder
            anchors.centerIn: parent
            spacing: 22
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: Bridge.art(page.icon)
                width: 170; height: 170
                sourceSize.width: 256; sourceSize.height: 256
                fillMode: Image.PreserveAspectFit
                visible: status === Image.Ready
            }
            GameText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: frame.width - 60
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Bridge.tr("Page.Soon", Bridge.lang)
                font.pixelSize: 26
                color: Theme.textSoft
            }
        }
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 88
        width: Math.min(parent.width - 150, Math.max(260, implicitWidth))
        text: Bridge.tr(page.titleKey, Bridge.lang)
    }
}
