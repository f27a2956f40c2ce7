import QtQuick
import Chestbound

// The shop: the free gift first, then the seven bundles, two a line, each card as the shop's table
// describes it (title, picture, amount, price, and the operation that buys it). A bundle the
// player can pay for is bright with its price in white; one out of reach is dimmed with its price
// in red.
Item {
    id: shop
    anchors.fill: parent
    // The currency's word for a screen reader, by the picture the card shows.
    function currencyWord(picture) {
        return Bridge.tr(({ "Items/cristal": "Odds.Cristals", "Items/coin": "Odds.Coins" })[picture] || "Access.Stars", Bridge.lang)
    }
    readonly property int columns: 2
    readonly property real gap: 12
    readonly property real cardWidth: (width - gap) / columns
    readonly property real cardHeight: (height - gap * 3) / 4

    // The free gift.
    Item {
        id: gift
        objectName: "shop_gift"
        width: shop.cardWidth; height: shop.cardHeight
        readonly property bool taken: Bridge.el("Shop_panel.block").p.visible === true
        readonly property bool cristals: Bridge.el("Shop_panel.icon_2").p.visible === true
        scale: giftTap.pressed ? 0.95 : 1
        Card {
            anchors.fill: parent
            radius: 20
            light: gift.taken ? Theme.grey : "#5fe08a"
            deep: gift.taken ? Theme.greyDeep : "#1f9a45"
        }
        // Kept clear of the corner where the "!" sits.
        GameText {
            x: 30; y: 8
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            text: Bridge.tr("Shop.Gift", Bridge.lang)
            font.pixelSize: 20
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 38
            width: Math.min(parent.width * 0.5, parent.height - 120); height: width
            source: Bridge.art(gift.cristals ? "Items/cristal" : "Items/coin")
            sourceSize.width: 160; sourceSize.height: 160
            opacity: gift.taken ? 0.5 : 1
        }
        GameText {
            objectName: "gift_count"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 78
            text: Bridge.el("Shop_panel.count_free_t").p.text || ""
            font.pixelSize: 26
        }
        // "Free!" while it waits, the time to the next gift once taken.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: parent.width - 20; height: 38
            radius: 19
            color: gift.taken ? "#2a165f" : Theme.gold
            border.color: Theme.outline
            border.width: 2
            GameText {
                objectName: "gift_timer"
                anchors.centerIn: parent
                width: parent.width - 12
                horizontalAlignment: Text.AlignHCenter
                text: Bridge.el("Shop_panel.timer_t").p.text || ""
                font.pixelSize: 20
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
            }
        }
        Badge { shown: Bridge.el("Shop_panel.buy_ok_0").p.visible === true }
        Tappable {
            id: giftTap
            anchors.fill: parent
            ringRadius: 20
            onActivated: Bridge.press("Shop_panel.Add_Free", [])
            spoken: Bridge.tr("Shop.Gift", Bridge.lang) + ", " + (Bridge.el("Shop_panel.timer_t").p.text || "")
        }
    }

    Repeater {
        model: 7
        Item {
            id: bundle
            objectName: "shop_bundle_" + index
            readonly property int place: index + 1
            readonly property var info: Bridge.el("Shop_panel.buy_ok_" + place)
            readonly property bool affordable: info.p.visible === true
            x: (place % shop.columns) * (shop.cardWidth + shop.gap)
            y: Math.floor(place / shop.columns) * (shop.cardHeight + shop.gap)
            width: shop.cardWidth; height: shop.cardHeight
            scale: tap.pressed ? 0.95 : 1
            Card {
                anchors.fill: parent
                radius: 20
                light: bundle.affordable ? "#6a4ee0" : "#4b4470"
                deep: bundle.affordable ? "#3a22a0" : "#2d2850"
            }
            GameText {
                x: 8; y: 8
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                text: Bridge.tr(bundle.info.p.title || "", Bridge.lang)
                font.pixelSize: 20
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 38
                width: Math.min(parent.width * 0.5, parent.height - 120); height: width
                source: Bridge.art(bundle.info.p.picture || "")
                sourceSize.width: 160; sourceSize.height: 160
                fillMode: Image.PreserveAspectFit
                opacity: bundle.affordable ? 1 : 0.6
            }
            GameText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 78
                text: bundle.info.p.amount ? "+" + bundle.info.p.amount : ""
                font.pixelSize: 24
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: parent.width - 20; height: 38
                radius: 19
                color: bundle.affordable ? Theme.green : "#2a165f"
                border.color: Theme.outline
                border.width: 2
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    Image {
                        width: 28; height: 28
                        anchors.verticalCenter: parent.verticalCenter
                        source: Bridge.art(bundle.info.p.currency || "")
                        sourceSize.width: 64; sourceSize.height: 64
                    }
                    GameText {
                        objectName: "shop_price_" + index
                        anchors.verticalCenter: parent.verticalCenter
                        text: bundle.info.p.price === undefined ? "" : String(bundle.info.p.price)
                        font.pixelSize: 21
                        color: bundle.affordable ? Theme.text : Theme.red
                    }
                }
            }
            Tappable {
                id: tap
                anchors.fill: parent
                ringRadius: 20
                // Each card buys what it shows: the component names the card's operation.
                onActivated: if (bundle.info.p.op) Bridge.press(bundle.info.p.op, [])
                spoken: Bridge.tr(bundle.info.p.title || "", Bridge.lang)
                        + (bundle.info.p.amount ? ", +" + bundle.info.p.amount : "")
                        + (bundle.info.p.price === undefined ? "" : ", " + bundle.info.p.price + " " + shop.currencyWord(bundle.info.p.currency))
            }
        }
    }
}
