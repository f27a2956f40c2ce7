import QtQuick
import Chestbound

// Every text of the game: bold, outlined, never read as markup (names are player text).
Text {
    property bool outlined: true
    color: Theme.text
    font.family: Bridge.font
    font.bold: true
    font.pixelSize: 22
    textFormat: Text.PlainText
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.outline
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
    // The player's text size: every text grows from the size its place gives it. A text that
    // fits its room itself (the balances) keeps its size.
    property bool fixedSize: false
    Component.onCompleted: {
        if (fixedSize) return
        const base = font.pixelSize
        font.pixelSize = Qt.binding(function() { return Math.round(base * Comfort.textScale) })
    }
}
