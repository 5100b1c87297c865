import QtQuick 2.15

// A small dark note beside a help mark or a label. The words are shown as
// plain text: they come from the catalogues, never markup.
Rectangle {
    id: tip
    property string tipText: ""
    property real scalefactor: 1
    property real maxWidth: 260 * tip.scalefactor

    width: Math.min(tipLabel.implicitWidth, tip.maxWidth) + 16 * tip.scalefactor
    height: tipLabel.implicitHeight + 10 * tip.scalefactor
    radius: 3 * tip.scalefactor
    color: "#4d4d4d"
    visible: false
    z: 100

    Text {
        id: tipLabel
        objectName: "tipText"
        x: 8 * tip.scalefactor
        y: 5 * tip.scalefactor
        width: Math.min(tipLabel.implicitWidth, tip.maxWidth)
        text: tip.tipText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "#ffffff"
        font.pixelSize: 12 * tip.scalefactor
    }
}
