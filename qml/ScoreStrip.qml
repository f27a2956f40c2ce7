import QtQuick
import Chestbound

// The four balance counters.
Row {
    spacing: 4
    readonly property var cristal: Bridge.el("Score.cristal_t")
    readonly property var coint: Bridge.el("Score.coint_t")
    readonly property var ticket: Bridge.el("Score.ticket_t")
    readonly property var star: Bridge.el("Score.star_t")
    CounterPill { icon: "Items/cristal"; value: parent.cristal.p.text || "0"; width: 92 }
    CounterPill { icon: "Items/coin"; value: parent.coint.p.text || "0"; width: 100 }
    CounterPill { icon: "Items/ticket"; value: parent.ticket.p.text || "0"; width: 84 }
    CounterPill { icon: "Items/star"; value: parent.star.p.text || "0"; width: 92 }
}
