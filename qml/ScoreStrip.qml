import QtQuick
import Chestbound

// The four balance counters. Every balance shows in full: the pills share the strip's width by the
// room their digits need, and the digits take the largest size at which all of them fit.
Row {
    id: strip
    spacing: 4
    // The room between the back and the menu buttons.
    property real available: 372
    readonly property var cristal: Bridge.el("Score.cristal_t")
    readonly property var coint: Bridge.el("Score.coint_t")
    readonly property var ticket: Bridge.el("Score.ticket_t")
    readonly property var star: Bridge.el("Score.star_t")
    readonly property var values: [cristal.p.text || "0", coint.p.text || "0", ticket.p.text || "0", star.p.text || "0"]
    readonly property real minWidth: 76
    readonly property real frame: 34
    // Widths of the four amounts at a reference size of 20 px; text widths grow with the size.
    TextMetrics { id: m0; font.family: Bridge.font; font.bold: true; font.pixelSize: 20; text: strip.values[0] }
    TextMetrics { id: m1; font.family: Bridge.font; font.bold: true; font.pixelSize: 20; text: strip.values[1] }
    TextMetrics { id: m2; font.family: Bridge.font; font.bold: true; font.pixelSize: 20; text: strip.values[2] }
    TextMetrics { id: m3; font.family: Bridge.font; font.bold: true; font.pixelSize: 20; text: strip.values[3] }
    readonly property var widths20: [m0.advanceWidth, m1.advanceWidth, m2.advanceWidth, m3.advanceWidth]
    function pillWidth(i, size, narrow) { return Math.max(minWidth, frame + widths20[i] * size / 20 * narrow + 2) }
    function total(size, narrow) {
        var sum = 3 * spacing
        for (var i = 0; i < 4; ++i) sum += pillWidth(i, size, narrow)
        return sum
    }
    // Long balances first get narrower digits (down to 80 % of their width), then smaller ones:
    // the height is what keeps them readable.
    readonly property real minNarrow: 0.8
    readonly property real digitSize: {
        for (var size = 19; size > 10; size -= 0.5)
            if (total(size, minNarrow) <= available) return size
        return 10
    }
    readonly property real narrow: {
        for (var n = 1; n > minNarrow; n -= 0.02)
            if (total(digitSize, n) <= available) return n
        return minNarrow
    }
    CounterPill { icon: "Items/cristal"; wordKey: "Odds.Cristals"; value: strip.values[0]; digitSize: strip.digitSize; narrow: strip.narrow; width: strip.pillWidth(0, strip.digitSize, strip.narrow) }
    CounterPill { icon: "Items/coin"; wordKey: "Odds.Coins"; value: strip.values[1]; digitSize: strip.digitSize; narrow: strip.narrow; width: strip.pillWidth(1, strip.digitSize, strip.narrow) }
    CounterPill { icon: "Items/ticket"; wordKey: "Odds.Tickets"; value: strip.values[2]; digitSize: strip.digitSize; narrow: strip.narrow; width: strip.pillWidth(2, strip.digitSize, strip.narrow) }
    CounterPill { icon: "Items/star"; wordKey: "Access.Stars"; value: strip.values[3]; digitSize: strip.digitSize; narrow: strip.narrow; width: strip.pillWidth(3, strip.digitSize, strip.narrow) }
}
