import QtQuick

// Keeps the button that holds the keyboard focus in sight in a scrolling list: Tab walks on to the
// rows below the fold (the list builds them as it scrolls) and the ring stays where the player sees
// it. Put it beside the list: FollowFocus { view: list }.
Item {
    id: follow
    property Flickable view
    property real margin: 16
    readonly property Item focused: Window.activeFocusItem
    onFocusedChanged: reveal()
    function reveal() {
        var f = follow.focused
        if (!f || !view) return
        var p = f
        while (p && p !== view.contentItem) p = p.parent
        if (!p) return
        var r = f.mapToItem(view.contentItem, 0, 0, f.width, f.height)
        var top = view.originY
        var bottom = view.originY + Math.max(0, view.contentHeight - view.height)
        if (r.y - margin < view.contentY)
            view.contentY = Math.max(top, r.y - margin)
        else if (r.y + r.height + margin > view.contentY + view.height)
            view.contentY = Math.min(bottom, r.y + r.height + margin - view.height)
    }
}
