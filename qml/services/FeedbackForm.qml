import QtQuick
import Chestbound

// The feedback form: the player's address, the message, and send. What is typed is player text.
Item {
    id: form
    readonly property var mail: Bridge.el("Send_panel.input_mail")
    readonly property var message: Bridge.el("Send_panel.input_text")
    readonly property var sending: Bridge.el("Send_panel.sending")
    readonly property bool busy: sending.p.visible === true
    property bool shown: false
    anchors.fill: parent

    GameText {
        id: mailLabel
        x: 8; y: 0
        text: Bridge.tr("Send.Mail_hint", Bridge.lang)
        color: Theme.textSoft
        font.pixelSize: 20
    }
    Rectangle {
        id: mailField
        x: 0; y: mailLabel.y + mailLabel.height + 6
        width: parent.width; height: 58
        radius: 16
        color: "#1d0f52"
        border.color: mailInput.activeFocus ? Theme.gold : "#7a63e0"
        border.width: 3
        TextInput {
            id: mailInput
            objectName: "input_mail"
            anchors.fill: parent
            anchors.leftMargin: 16; anchors.rightMargin: 16
            verticalAlignment: TextInput.AlignVCenter
            color: Theme.text
            font.family: Bridge.font
            font.pixelSize: 22
            maximumLength: 254
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            clip: true
            selectByMouse: true
            readOnly: form.busy
            text: form.mail.p.text || ""
            onTextEdited: Bridge.edit("Send_panel.input_mail", text)
            onActiveFocusChanged: Bridge.focusInput("Send_panel.input_mail", activeFocus && form.shown)
            KeyNavigation.tab: textInput
        }
    }
    GameText {
        id: textLabel
        x: 8; y: mailField.y + mailField.height + 18
        text: Bridge.tr("Send.Text_hint", Bridge.lang)
        color: Theme.textSoft
        font.pixelSize: 20
    }
    Rectangle {
        id: textField
        x: 0; y: textLabel.y + textLabel.height + 6
        width: parent.width
        height: sendButton.y - y - 24
        radius: 16
        color: "#1d0f52"
        border.color: textInput.activeFocus ? Theme.gold : "#7a63e0"
        border.width: 3
        Flickable {
            id: flick
            anchors.fill: parent
            anchors.margins: 14
            clip: true
            contentWidth: width
            contentHeight: textInput.contentHeight
            boundsBehavior: Flickable.StopAtBounds
            function follow(r) {
                if (r.y < contentY) contentY = r.y
                else if (r.y + r.height > contentY + height) contentY = r.y + r.height - height
            }
            TextEdit {
                id: textInput
                objectName: "input_text"
                width: flick.width
                height: Math.max(flick.height, contentHeight)
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                color: Theme.text
                font.family: Bridge.font
                font.pixelSize: 21
                selectByMouse: true
                readOnly: form.busy
                text: form.message.p.text || ""
                onTextChanged: if (text !== (form.message.p.text || "")) Bridge.edit("Send_panel.input_text", text)
                onActiveFocusChanged: Bridge.focusInput("Send_panel.input_text", activeFocus && form.shown)
                onCursorRectangleChanged: flick.follow(cursorRectangle)
                KeyNavigation.tab: mailInput
            }
        }
    }
    GameButton {
        id: sendButton
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 20
        width: 240; height: 70
        op: form.busy ? "" : "Send_panel.Send_start"
        label: form.busy ? Bridge.tr("Send.Sending", Bridge.lang) : Bridge.tr("Send.Button", Bridge.lang)
        labelSize: 28
        light: form.busy ? Theme.grey : Theme.green
        deep: form.busy ? Theme.greyDeep : Theme.greenDeep
    }
}
