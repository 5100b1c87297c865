import QtQuick 2.15

// A switch of the preferences page with its words; it reports the state a
// click asks for and shows whatever `checked` is bound to.
Row {
    id: toggle
    property string name: ""
    property string words: ""
    property bool checked: false
    property real scalefactor: 1
    signal toggled(bool on)

    spacing: 10 * toggle.scalefactor
    Text {
        id: words
        // Long words push the switch along rather than lose their end.
        width: Math.max(180 * toggle.scalefactor, words.implicitWidth + 10 * toggle.scalefactor)
        height: 30 * toggle.scalefactor
        verticalAlignment: Text.AlignVCenter
        text: toggle.words
        font.pixelSize: 13 * toggle.scalefactor
        color: "#333333"
    }
    Rectangle {
        id: track
        objectName: toggle.name
        y: 5 * toggle.scalefactor
        width: 40 * toggle.scalefactor
        height: 20 * toggle.scalefactor
        radius: 10 * toggle.scalefactor
        color: toggle.checked ? "#00b266" : "#c8c8c8"
        Rectangle {
            x: toggle.checked ? track.width - knob.width - 2 * toggle.scalefactor : 2 * toggle.scalefactor
            id: knob
            y: 2 * toggle.scalefactor
            width: 16 * toggle.scalefactor
            height: 16 * toggle.scalefactor
            radius: 8 * toggle.scalefactor
            color: "#ffffff"
        }
        MouseArea {
            anchors.fill: track
            onClicked: toggle.toggled(!toggle.checked)
        }
    }
}
