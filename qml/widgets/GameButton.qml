import QtQuick
import Chestbound

// A game button: the press goes through the game's button widget (click sound, action 0.1 s
// later); the pressed look is the layout's own.
Item {
    id: button
    property string op: ""
    property var args: []
    property string label: ""
    property string icon: ""          // a picture resource ("ui/Icon_menu")
    property color light: Theme.gold
    property color deep: Theme.goldDeep
    property color labelColor: Theme.text
    property int labelSize: 24
    property int radius: height / 2.6
    property bool down: mouse.pressed && mouse.containsMouse
    // The name a screen reader says: the word on it, else the meaning of its picture.
    property string spoken: label !== "" ? label : iconWord !== "" ? Bridge.tr(iconWord, Bridge.lang) : ""
    readonly property string iconWord: ({ "ui/Icon_back": "Access.Back", "ui/Icon_close": "Access.Close",
                                          "ui/Icon_menu": "Menu.Title", "ui/Icon_play": "Page.Play" })[icon] || ""
    signal clicked()
    function takeFocus() { mouse.forceActiveFocus() }
    implicitWidth: 200
    implicitHeight: 64

    Item {
        anchors.fill: parent
        scale: button.down ? 0.93 : 1.0
        Behavior on scale { NumberAnimation { duration: 70 } }

        Rounded {
            x: 0; y: button.down ? 2 : 6
            width: parent.width; height: parent.height
            corner: button.radius
            color: Theme.shadow
        }
        Rounded {
            id: face
            anchors.fill: parent
            corner: button.radius
            border.color: Theme.outline
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0; color: button.down ? Qt.darker(button.light, 1.15) : Qt.lighter(button.light, 1.08) }
                GradientStop { position: 1; color: button.down ? Qt.darker(button.deep, 1.2) : button.deep }
            }
            Rounded {
                x: 6; y: 4
                width: parent.width - 12
                height: parent.height * 0.45
                corner: button.radius - 4
                gradient: Theme.buttonGloss
            }
        }
        Row {
            anchors.centerIn: parent
            spacing: 8
            Image {
                visible: button.icon !== "" && status === Image.Ready
                source: Bridge.art(button.icon)
                width: button.label === "" ? button.height * 0.62 : button.height * 0.55
                height: width
                sourceSize.width: 128
                sourceSize.height: 128
                anchors.verticalCenter: parent.verticalCenter
                fillMode: Image.PreserveAspectFit
            }
            // Built only for a button with a word on it.
            Loader {
                active: button.label !== ""
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: GameText {
                    text: button.label
                    color: button.labelColor
                    font.pixelSize: button.labelSize
                    // A long word in some language gets smaller letters before it is cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.min(button.labelSize, 12)
                    width: Math.min(implicitWidth, button.width - 24 - (button.icon !== "" ? button.height * 0.6 : 0))
                }
            }
        }
    }
    Tappable {
        id: mouse
        anchors.fill: parent
        ringRadius: button.radius
        spoken: button.spoken
        onActivated: {
            if (button.op !== "")
                Bridge.press(button.op, button.args)
            button.clicked()
        }
    }
}
