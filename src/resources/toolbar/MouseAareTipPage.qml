import QtQuick 2.15
import QtQuick.Window 2.15

// The account's hover tip: the whole user name, as plain text.
Window {
    id: tip
    flags: Qt.ToolTip | Qt.FramelessWindowHint
    width: tipLabel.implicitWidth + 16 * tip.scalefactor
    height: 24 * tip.scalefactor
    color: "#ffffff"

    property real scalefactor: 1
    property string fontFamily: ""
    property string tipText: ""

    Rectangle {
        anchors.fill: parent
        color: "#ffffff"
        border.width: 1
        border.color: "#d6d6d6"

        Text {
            id: tipLabel
            objectName: "tipText"
            anchors.centerIn: parent
            text: tip.tipText
            textFormat: Text.PlainText
            font.family: tip.fontFamily
            font.pixelSize: 12 * tip.scalefactor
            color: "#333333"
        }
    }
}
