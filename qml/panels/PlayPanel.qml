import QtQuick
import Chestbound

// The match screen (the navigation hides the back button on this page).
PanelBase {
    field: "play_panel"
    PlayScreen {}
}
