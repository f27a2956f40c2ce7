pragma Singleton
import QtQuick

// Colours and sizes of the whole layout, in one place.
QtObject {
    readonly property int canvasWidth: 540
    readonly property int canvasHeight: 960
    // How many screen pixels a canvas pixel takes (the window sets it, in steps of an eighth so
    // resizing reloads the pictures now and then, not at every pixel). Pictures are decoded at
    // their shown size times this; the image provider adds the screen's pixel ratio.
    // Set to the default window's (432x768) before the window binds it, so the first pictures
    // are not loaded twice.
    property real artScale: 0.875
    function artSize(w, h) { return Qt.size(Math.ceil(w * artScale), Math.ceil(h * artScale)) }
    // Window pixels per canvas pixel, for the scene's cached pictures at rest (the window sets
    // it); 0 while the canvas's edges do not fall on whole pixels, where a cached picture would
    // be resampled, i.e. drawn soft, and at device pixel ratios other than 1.
    property real pixelScale: 0
    // The top of the on-screen keyboard on the canvas (the window sets it): the canvas's height
    // while none is up. Panels with a text field keep the field and its button above it.
    property real keyboardTop: canvasHeight

    readonly property color bgTop: "#3d1f94"
    readonly property color bgBottom: "#120838"
    readonly property color cardTop: "#5b3fd0"
    readonly property color cardBottom: "#33208a"
    readonly property color cardEdge: "#8f76ff"
    readonly property color outline: "#1a0c46"
    readonly property color shadow: "#66000000"
    readonly property color gold: "#ffc93c"
    readonly property color goldDeep: "#e88a12"
    readonly property color orange: "#ff8a1f"
    readonly property color green: "#43d36b"
    readonly property color greenDeep: "#1f9a45"
    readonly property color blue: "#3fa9ff"
    readonly property color blueDeep: "#2060d8"
    readonly property color red: "#ff4f6e"
    readonly property color redDeep: "#c21f45"
    readonly property color grey: "#8c86a8"
    readonly property color greyDeep: "#56507a"
    readonly property color text: "#ffffff"
    readonly property color textSoft: "#dcd2ff"
    readonly property int radius: 22
    // The glossy tops of buttons and cards, one gradient for all of them.
    readonly property Gradient buttonGloss: Gradient {
        GradientStop { position: 0; color: "#60ffffff" }
        GradientStop { position: 1; color: "#08ffffff" }
    }
    readonly property Gradient cardGloss: Gradient {
        GradientStop { position: 0; color: "#40ffffff" }
        GradientStop { position: 1; color: "#00ffffff" }
    }
    readonly property color focusRing: "#7df9ff"
}
