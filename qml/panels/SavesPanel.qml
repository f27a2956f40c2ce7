import QtQuick
import Chestbound

// The player's copies of the record, over the menu: export, import, restore a backup, reset.
// Every step is the game's; this page shows where it stands and hands it the path typed or picked.
Item {
    id: saves
    objectName: "saves_panel"
    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: Bridge.tr("Menu.Saves", Bridge.lang)
    readonly property var panelEl: Bridge.el("Saves_panel.saves_panel")
    readonly property var page: Bridge.el("Saves_panel.page")
    readonly property string state_: page.p.state || ""
    readonly property var emptyT: Bridge.el("Saves_panel.empty_t")
    readonly property bool listing: state_ === "import" || state_ === "restore"
    visible: panelEl.p.visible === true

    // The keyboard goes to the first step of each page as it shows (the safe answer on the reset).
    onState_Changed: Qt.callLater(saves.focusFirst)
    onVisibleChanged: if (visible) Qt.callLater(saves.focusFirst)
    function focusFirst() {
        if (!saves.visible) return
        const first = { menu: exportEntry, export: pathInput, import: pathInput, restore: row0,
                        confirm: keepEntry, closing: null }[saves.state_]
        if (first && first.visible) first.takeFocus()
    }

    Rectangle { anchors.fill: parent; color: "#d0080320"; MouseArea { anchors.fill: parent } }
    Card {
        id: card
        x: 26; y: 150
        width: parent.width - 52
        height: 770
        MouseArea { anchors.fill: parent }  // taps on the card stay on the card
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        width: Math.min(parent.width - 140, Math.max(280, implicitWidth))
        text: Bridge.tr("Saves.Title", Bridge.lang)
    }
    RoundButton {
        x: card.x + card.width - width + 12; y: card.y - 26
        visible: saves.state_ !== "closing"
        op: saves.state_ === "menu" ? "Saves_panel.Close" : "Saves_panel.Open"
        icon: saves.state_ === "menu" ? "ui/Icon_close" : "ui/Icon_back"
        light: Theme.red; deep: Theme.redDeep
    }

    Column {
        id: content
        x: card.x + 24; y: card.y + 64
        width: card.width - 48
        spacing: 14

        // The four steps.
        Entry { id: exportEntry; visible: saves.state_ === "menu"; op: "Saves_panel.Export_page"; labelKey: "Saves.Export" }
        Entry { visible: saves.state_ === "menu"; op: "Saves_panel.Import_list"; labelKey: "Saves.Import" }
        Entry { visible: saves.state_ === "menu"; op: "Saves_panel.Restore_list"; labelKey: "Saves.Restore" }
        Item { visible: saves.state_ === "menu"; width: 1; height: 30 }
        Entry {
            visible: saves.state_ === "menu"; op: "Saves_panel.Reset"; labelKey: "Saves.Reset"
            light: Theme.red; deep: Theme.redDeep
        }

        // Export or import: the file's path, typed or picked.
        Note {
            visible: saves.state_ === "export" || saves.state_ === "import"
            text: Bridge.tr(saves.state_ === "export" ? "Saves.ExportHint" : "Saves.ImportHint", Bridge.lang)
        }
        Rectangle {
            id: field
            visible: saves.state_ === "export" || saves.state_ === "import"
            width: content.width; height: 56
            radius: 14
            color: "#1d0f52"
            border.color: pathInput.activeFocus ? Theme.gold : "#7a63e0"
            border.width: 3
            TextInput {
                id: pathInput
                readonly property var input: Bridge.el("Saves_panel.path_field")
                function takeFocus() { forceActiveFocus(); cursorPosition = text.length }
                anchors.fill: parent
                anchors.leftMargin: 14; anchors.rightMargin: 14
                verticalAlignment: TextInput.AlignVCenter
                color: Theme.text
                font.family: Bridge.font
                font.pixelSize: 17
                clip: true
                selectByMouse: true
                activeFocusOnTab: true
                text: input.p.text || ""
                onTextEdited: Bridge.edit("Saves_panel.path_field", text)
                onActiveFocusChanged: Bridge.focusInput("Saves_panel.path_field", activeFocus && saves.visible)
                Keys.onReturnPressed: saves.go()
                Keys.onEnterPressed: saves.go()
            }
        }
        Row {
            visible: field.visible
            spacing: 16
            Entry {
                id: browseEntry
                width: (content.width - 16) / 2; height: 60
                labelKey: "Saves.Browse"
                light: Theme.green; deep: Theme.greenDeep
                onClicked: saves.browse()
            }
            Entry {
                width: (content.width - 16) / 2; height: 60
                op: saves.state_ === "export" ? "Saves_panel.Export" : "Saves_panel.Import"
                labelKey: saves.state_ === "export" ? "Saves.Save" : "Saves.Load"
            }
        }

        // Files to take: exports found in the folder, or the backups; the newest first.
        Note {
            visible: saves.state_ === "restore"
            text: Bridge.tr("Saves.RestoreHint", Bridge.lang)
        }
        Note {
            visible: saves.listing && saves.emptyT.p.visible === true
            text: Bridge.tr(saves.state_ === "import" ? "Saves.NoExports" : "Saves.NoBackups", Bridge.lang)
            color: Theme.textSoft
        }
        Repeater {
            model: 8
            GameButton {
                id: rowButton
                readonly property var row: Bridge.el("Saves_panel.row_t_" + index)
                visible: saves.listing && row.p.visible === true
                width: content.width; height: 44
                op: "Saves_panel.Pick"; args: [index]
                label: row.p.text || ""
                labelSize: 17
                light: Theme.blue; deep: Theme.blueDeep
                Component.onCompleted: if (index === 0) saves.row0 = rowButton
            }
        }

        // The reset asks once more; keeping the progress is the answer the keyboard starts on.
        Note {
            visible: saves.state_ === "confirm"
            text: Bridge.tr("Saves.ResetAsk", Bridge.lang)
        }
        Entry {
            id: keepEntry
            visible: saves.state_ === "confirm"
            op: "Saves_panel.Open"; labelKey: "Saves.ResetNo"
            light: Theme.green; deep: Theme.greenDeep
        }
        Entry {
            visible: saves.state_ === "confirm"
            op: "Saves_panel.Reset_confirm"; labelKey: "Saves.ResetYes"
            light: Theme.red; deep: Theme.redDeep
        }

        Note {
            visible: saves.state_ === "closing"
            text: Bridge.tr("Saves.Closing", Bridge.lang)
        }
    }
    property Item row0: null

    function go() {
        Bridge.press(saves.state_ === "export" ? "Saves_panel.Export" : "Saves_panel.Import", [])
    }

    // The system's file picker, built the first time it is asked for.
    Loader { id: picker; active: false; source: "SavesBrowse.qml" }
    function browse() {
        picker.active = true
        if (picker.item) picker.item.pick(saves.state_ === "export", pathInput.text)
    }

    component Entry: GameButton {
        property string labelKey
        width: content.width; height: 70
        label: Bridge.tr(labelKey, Bridge.lang)
        labelSize: 23
        light: Theme.blue; deep: Theme.blueDeep
    }
    component Note: GameText {
        width: content.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        outlined: false
        font.pixelSize: 19
    }
}
