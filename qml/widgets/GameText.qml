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
}
