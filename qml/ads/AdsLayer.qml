import QtQuick
import Chestbound

// Everything ads put over the panels: the banner strip, the cover while an ad flow runs, the
// waiting indicator while a rewarded ad loads, and the simulated network's ad screens.
Item {
    id: layer
    anchors.fill: parent

    // The banner: a strip along the bottom.
    Item {
        objectName: "house_banner"
        visible: Bridge.el("House_ads.banner").p.visible === true
        // Low enough to leave the panels' bottom hints readable.
        x: 0; y: parent.height - 48
        width: parent.width; height: 48
        readonly property int n: Math.max(0, Math.min(3, parseInt(Bridge.el("House_ads.banner_promo").p.text || "0")))
        Rectangle {
            anchors.fill: parent
            color: "#f0221060"
            border.color: Theme.gold; border.width: 2
        }
        Image {
            x: 12; anchors.verticalCenter: parent.verticalCenter
            width: 40; height: 40
            source: Bridge.art(["Chest/Chest_2_open", "Items/ticket", "Items/power", "Items/booty"][parent.n])
            sourceSize.width: 128; sourceSize.height: 128
        }
        GameText {
            x: 62; anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 160
            font.pixelSize: 20
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            text: Bridge.tr("House.Title_" + parent.n, Bridge.lang)
        }
        Rectangle {
            x: parent.width - width - 12; anchors.verticalCenter: parent.verticalCenter
            width: bannerTag.implicitWidth + 16; height: 28
            radius: 8
            color: Bridge.el("House_ads.banner_test").p.visible === true ? Theme.red : "#c0000000"
            GameText {
                id: bannerTag
                anchors.centerIn: parent
                font.pixelSize: 16
                text: Bridge.el("House_ads.banner_test").p.visible === true
                      ? Bridge.tr("House.Test", Bridge.lang) : Bridge.tr("House.Ad", Bridge.lang)
            }
        }
    }

    // The cover: nothing below takes a press while an ad flow runs.
    Rectangle {
        objectName: "ads_cover"
        anchors.fill: parent
        visible: Bridge.el("ADS_Load_panel.ads_show").p.visible === true
        color: "#90080316"
        MouseArea { anchors.fill: parent }
    }

    // The waiting indicator, with its close control.
    Item {
        objectName: "ads_waiting"
        anchors.fill: parent
        visible: Bridge.el("ADS_Load_panel.ads_load").p.visible === true
        Card {
            anchors.centerIn: parent
            width: 380; height: 300
            Item {
                id: spinner
                anchors.horizontalCenter: parent.horizontalCenter
                y: 44
                width: 96; height: 96
                Repeater {
                    model: 8
                    Rectangle {
                        readonly property real a: index * Math.PI / 4
                        x: spinner.width / 2 + Math.cos(a) * 36 - 9
                        y: spinner.height / 2 + Math.sin(a) * 36 - 9
                        width: 18; height: 18; radius: 9
                        color: Theme.gold
                        opacity: 0.25 + index / 10
                    }
                }
                // Turns only while the indicator is shown.
                RotationAnimation on rotation {
                    running: spinner.visible
                    from: 0; to: 360; duration: 1200
                    loops: Animation.Infinite
                }
            }
            GameText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 176
                width: 320
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Bridge.tr("Ads.Waiting", Bridge.lang)
            }
        }
        RoundButton {
            objectName: "ads_waiting_close"
            x: parent.width / 2 + 190 - width / 2 - 10; y: parent.height / 2 - 150 - height / 2 + 10
            icon: "ui/Icon_close"
            light: Theme.red; deep: Theme.redDeep
            op: "ADS_Load_panel.Close_ads"
        }
    }

    AdScreen { rewarded: false }
    AdScreen { rewarded: true }
}
