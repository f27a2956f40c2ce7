import QtQuick

// A rectangle with rounded corners that keeps them only while it is on screen. The software
// renderer holds a picture of the corner, and a painter for it, for every rounded rectangle it
// has a node for, shown or not; square, a hidden one holds neither.
Rectangle {
    property real corner: 0
    radius: visible ? corner : 0
}
