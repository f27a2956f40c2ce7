import QtQuick
import Chestbound

// The feedback page: the form in the framed card.
PanelBase {
    id: page
    field: "send_panel"
    PageFrame {
        titleKey: "Menu.Feedback"
        icon: "ui/Icon_feedback"
        placeholder: false
        FeedbackForm { shown: page.visible }
    }
}
