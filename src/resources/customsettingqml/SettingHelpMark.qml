import QtQuick 2.15

// A "?" beside an item of the preferences page that shows its note while
// the pointer is over it.
Rectangle {
    id: help
    property string tip: ""
    property real scalefactor: 1

    y: 6 * help.scalefactor
    width: 18 * help.scalefactor
    height: 18 * help.scalefactor
    radius: 9 * help.scalefactor
    color: "#ffffff"
    border.color: "#7ad4b1"
    Text {
        anchors.centerIn: help
        text: "?"
        color: "#00b266"
        font.pixelSize: 12 * help.scalefactor
    }
    MouseArea {
        id: helpArea
        anchors.fill: help
        hoverEnabled: true
    }
    LmToolTip {
        objectName: "tip"
        x: help.width + 4 * help.scalefactor
        scalefactor: help.scalefactor
        tipText: help.tip
        visible: helpArea.containsMouse
    }
}
