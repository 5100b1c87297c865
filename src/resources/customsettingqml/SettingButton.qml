import QtQuick 2.15

// A button of the preferences page's bottom row.
Rectangle {
    id: pageButton
    property string words: ""
    property color fill: "#ffffff"
    property color hoverFill: "#edf0f8"
    property color textColour: "#333333"
    property real scalefactor: 1
    signal clicked()

    width: 100 * pageButton.scalefactor
    height: 32 * pageButton.scalefactor
    radius: 3 * pageButton.scalefactor
    color: buttonArea.containsMouse ? pageButton.hoverFill : pageButton.fill
    border.color: "#dcdcdc"
    Text {
        anchors.centerIn: pageButton
        text: pageButton.words
        color: pageButton.textColour
        font.pixelSize: 13 * pageButton.scalefactor
    }
    MouseArea {
        id: buttonArea
        anchors.fill: pageButton
        hoverEnabled: true
        onClicked: pageButton.clicked()
    }
}
