import QtQuick
import Chestbound

// A round icon button (back, menu, close).
GameButton {
    width: 58
    height: 58
    radius: 29
    light: Theme.gold
    deep: Theme.goldDeep
}
