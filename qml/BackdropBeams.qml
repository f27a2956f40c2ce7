import QtQuick
import QtQuick.Shapes

// The backdrop's twelve light beams, one every 30 degrees, fading out from the middle.
Item {
    Repeater {
        model: 12
        Shape {
            anchors.fill: parent
            rotation: index * 30
            ShapePath {
                strokeWidth: -1
                fillGradient: LinearGradient {
                    x1: 700; y1: 700; x2: 700; y2: 0
                    GradientStop { position: 0; color: "#ffe9a8" }
                    GradientStop { position: 1; color: "#00ffe9a8" }
                }
                startX: 700; startY: 700
                PathLine { x: 640; y: 0 }
                PathLine { x: 760; y: 0 }
                PathLine { x: 700; y: 700 }
            }
        }
    }
}
