import QtQuick
import Chestbound

// Name and avatar: a heading, the name field with a name pick under it, 63 avatars with the selection frame, and OK.
PanelBase {
    id: namePanel
    field: "name_panel"
    readonly property var headNew: Bridge.el("Name_panel.text_new_game")
    readonly property var headNext: Bridge.el("Name_panel.text_next_game")
    readonly property var input: Bridge.el("Name_panel.inputField")
    readonly property var frame: Bridge.el("Name_panel.chose")
    readonly property var okImg: Bridge.el("Name_panel.button_ok")
    readonly property int columns: 7
    readonly property int cell: 62
    // With the on-screen keyboard up, the name and OK stay above it: OK rises over the avatars,
    // whose list scrolls in what room is left, and when even that is too little the panel slides up.
    // The name pick sits between the name and OK while there is room for all three over the keyboard.
    readonly property bool pickFits: Theme.keyboardTop - 20 >= field.height + pick.height + ok.height + 24
    readonly property real okY: Math.max((pickFits ? pick.y + pick.height : field.y + field.height) + 12,
                                         Math.min(846, Theme.keyboardTop - ok.height - 12))
    readonly property real lift: Math.max(8 - field.y, Math.min(0, Theme.keyboardTop - 12 - (okY + ok.height)))
    transform: Translate { y: namePanel.lift }

    Card {
        x: 22; y: 108
        width: parent.width - 44
        height: Math.min(parent.height - 130, namePanel.okY + ok.height + 10 - y)
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        width: parent.width - 80
        text: namePanel.headNew.p.visible === true ? (namePanel.headNew.p.text || "")
                                                    : (namePanel.headNext.p.text || "")
    }

    // The name field.
    Rectangle {
        id: field
        objectName: "name_field"
        x: 60; y: 172
        width: parent.width - 120; height: 64
        radius: 18
        color: "#1d0f52"
        border.color: nameInput.activeFocus ? Theme.gold : "#7a63e0"
        border.width: 3
        TextInput {
            id: nameInput
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: TextInput.AlignHCenter
            color: Theme.text
            font.family: Bridge.font
            font.bold: true
            font.pixelSize: 28
            maximumLength: 16
            clip: true
            selectByMouse: true
            focus: namePanel.visible
            activeFocusOnTab: true
            text: namePanel.input.p.text || ""
            onTextEdited: Bridge.edit("Name_panel.inputField", text)
            onFocusChanged: Bridge.focusInput("Name_panel.inputField", focus && namePanel.visible)
            Keys.onReturnPressed: Bridge.press("Name_panel.Ok", [])
            GameText {
                anchors.centerIn: parent
                visible: nameInput.text.length === 0
                text: Bridge.tr("Name.Placeholder", Bridge.lang)
                color: "#8f82c8"
                outlined: false
                font.pixelSize: 26
            }
        }
    }
    // A generated name for a player whose device raises no keyboard.
    GameButton {
        id: pick
        objectName: "name_pick"
        anchors.horizontalCenter: parent.horizontalCenter
        y: field.y + field.height + 12
        width: parent.width - 160; height: 52
        visible: namePanel.pickFits
        op: "Name_panel.Pick_name"
        label: Bridge.tr("Name.Pick", Bridge.lang)
        labelSize: 22
        light: Theme.blue; deep: Theme.blueDeep
    }
    onVisibleChanged: {
        // The keyboard goes to the name as the panel opens, wherever the focus was before.
        if (visible) nameInput.forceActiveFocus()
        Bridge.focusInput("Name_panel.inputField", visible && nameInput.focus)
    }

    GameText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 314
        visible: avatars.visible
        text: Bridge.tr("Name.Avatar", Bridge.lang)
        color: Theme.textSoft
        font.pixelSize: 22
    }

    // The 63 avatars: 16 box pictures, then the 47 heroes.
    Rectangle {
        id: avatars
        x: 40; y: 348
        width: parent.width - 80; height: Math.min(540, namePanel.okY - 18 - y)
        visible: height >= namePanel.cell
        radius: 18
        color: "#50100630"
        Flickable {
            id: grid
            anchors.fill: parent
            anchors.margins: 10
            clip: true
            contentWidth: width
            contentHeight: Math.ceil(63 / namePanel.columns) * namePanel.cell
            boundsBehavior: Flickable.StopAtBounds
            readonly property real pad: (width - namePanel.columns * namePanel.cell) / 2
            Repeater {
                model: 63
                Item {
                    readonly property var img: Bridge.el("Name_panel.icon_list_" + index)
                    x: grid.pad + (index % namePanel.columns) * namePanel.cell
                    y: Math.floor(index / namePanel.columns) * namePanel.cell
                    width: namePanel.cell; height: namePanel.cell
                    Image {
                        anchors.fill: parent
                        anchors.margins: 4
                        source: Bridge.art(parent.img.p.sprite || "")
                        sourceSize.width: 128; sourceSize.height: 128
                        asynchronous: true
                        scale: tap.pressed ? 0.9 : 1
                    }
                    Tappable {
                        id: tap
                        anchors.fill: parent
                        op: "Name_panel.Chose"
                        args: [index]
                        spoken: Bridge.tr("Name.Avatar", Bridge.lang) + " " + (index + 1)
                        // Tabbing down the grid brings the focused avatar into view.
                        onActiveFocusChanged: if (activeFocus) grid.contentY = Math.max(0, Math.min(parent.y, grid.contentHeight - grid.height))
                    }
                }
            }
            // The selection frame, on the chosen avatar's column and row.
            Rectangle {
                x: grid.pad + (namePanel.frame.p.x || 0) * namePanel.cell
                y: (namePanel.frame.p.y || 0) * namePanel.cell
                width: namePanel.cell; height: namePanel.cell
                scale: namePanel.frame.p.scale || 1
                radius: 14
                color: "transparent"
                border.color: Theme.gold
                border.width: 5
                Behavior on x { NumberAnimation { duration: 120 } }
                Behavior on y { NumberAnimation { duration: 120 } }
            }
        }
    }

    // Confirm: its look says whether a name has been typed.
    Item {
        id: ok
        objectName: "name_ok"
        anchors.horizontalCenter: parent.horizontalCenter
        y: namePanel.okY
        width: 240; height: 82
        scale: okArea.pressed ? 0.93 : 1
        Behavior on scale { NumberAnimation { duration: 70 } }
        Image {
            anchors.fill: parent
            source: Bridge.art(namePanel.okImg.p.sprite || "ui/Button_ok_off")
            sourceSize.width: 240; sourceSize.height: 82
        }
        GameText {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            text: Bridge.tr("Name.Ok", Bridge.lang)
            font.pixelSize: 32
        }
        Tappable {
            id: okArea
            anchors.fill: parent
            ringRadius: 30
            op: "Name_panel.Ok"
            spoken: Bridge.tr("Name.Ok", Bridge.lang)
        }
    }
}
