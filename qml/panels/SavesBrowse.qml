import QtQuick
import QtQuick.Dialogs
import Chestbound

// The system's file picker for the saves page. What is picked goes into the path field and is
// taken at once, as if typed and confirmed; the game still never writes over a file.
Item {
    id: browse
    property bool saving: false

    function pick(forSaving, path) {
        browse.saving = forSaving
        const slash = path.lastIndexOf("/")
        if (slash > 0) dialog.currentFolder = browse.url(path.substring(0, slash))
        if (forSaving && slash >= 0) dialog.selectedFile = browse.url(path)
        dialog.open()
    }
    function url(path) { return "file://" + path.split("/").map(encodeURIComponent).join("/") }
    function local(u) { return decodeURIComponent(u.toString().replace(/^file:\/\//, "")) }

    FileDialog {
        id: dialog
        title: Bridge.tr(browse.saving ? "Saves.Export" : "Saves.Import", Bridge.lang)
        fileMode: browse.saving ? FileDialog.SaveFile : FileDialog.OpenFile
        nameFilters: ["Chestbound (*.json)", "* (*)"]
        acceptLabel: Bridge.tr(browse.saving ? "Saves.Save" : "Saves.Load", Bridge.lang)
        rejectLabel: Bridge.tr("Saves.Cancel", Bridge.lang)
        options: FileDialog.DontConfirmOverwrite
        onAccepted: {
            Bridge.edit("Saves_panel.path_field", browse.local(dialog.selectedFile))
            Bridge.press(browse.saving ? "Saves_panel.Export" : "Saves_panel.Import", [])
        }
    }
}
