import QtQuick
import Chestbound

// Page of the navigation; its contents come with the component that fills it.
PanelBase {
    field: "rating_panel"
    PageFrame {
        titleKey: "Page.Rating"
        icon: "rank/rank_35"
    }
}
