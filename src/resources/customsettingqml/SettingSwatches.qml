import QtQuick 2.15

// The colour tiles of the preferences page; the one whose colour is current
// is marked. `name` prefixes each tile's object name with its colour's key.
Row {
    id: swatches
    property string name: ""
    property string current: ""
    property real scalefactor: 1
    readonly property var colourIds: ["ID_PAGE_COLOR2", "ID_PAGE_COLOR1", "ID_PAGE_COLOR3", "ID_PAGE_COLOR4",
        "ID_PAGE_COLOR5", "ID_PAGE_COLOR6"]
    readonly property var colours: ["#000000", "#ffffff", "#ff1d11", "#fcf600", "#19df0e", "#179dfe"]
    readonly property var colourBorders: ["#000000", "#dcdcdc", "#cf3131", "#cfcf31", "#008664", "#139bcc"]
    signal picked(string colour)

    function lower(text) {
        return text.toLowerCase()
    }

    spacing: 8 * swatches.scalefactor
    Repeater {
        model: swatches.colourIds
        Rectangle {
            id: swatch
            required property string modelData
            required property int index
            readonly property bool chosen: swatches.lower(swatches.current) === swatches.colours[swatch.index]
            objectName: swatches.name + "_" + swatch.modelData
            width: 26 * swatches.scalefactor
            height: 26 * swatches.scalefactor
            radius: 3 * swatches.scalefactor
            color: swatches.colours[swatch.index]
            border.color: swatch.chosen ? "#00b266" : swatches.colourBorders[swatch.index]
            border.width: swatch.chosen ? 3 * swatches.scalefactor : 1
            MouseArea {
                anchors.fill: swatch
                onClicked: swatches.picked(swatches.colours[swatch.index])
            }
        }
    }
}
