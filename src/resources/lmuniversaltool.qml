import QtQuick 2.12

// The classroom-tool picker: one tile per tool the host offers. A tile asks
// the host for its tool and puts the picker away; the arrow keys move over
// the tiles and Enter or Space pick.
Rectangle {
    id: root
    objectName: "toolPage"
    readonly property real scalefactor: cpptoolObj.getScaleFactory()
    readonly property real thinLine: root.scalefactor > 1 ? root.scalefactor : 1
    width: cpptoolObj.getQmlWidth()
    height: cpptoolObj.getQmlHeight()
    color: "#f9f9f9"

    readonly property string actionDir: cpptoolObj.getActionDir()
    property var tools: cpptoolObj.getShapeList()
    // Off while the grid is rebuilt, so every tile and label is made anew.
    property bool modelFilled: true
    property var labels: root.translatedLabels()
    // The tile the arrow keys have reached, -1 for none.
    property int keyIndex: -1

    function translatedLabels() {
        return {
            "ID_TOOL_4545TRIANGLE": qsTr("ID_TOOL_4545TRIANGLE"),
            "ID_TOOL_3060TRIANGLE": qsTr("ID_TOOL_3060TRIANGLE"),
            "ID_TOOL_RULER": qsTr("ID_TOOL_RULER"),
            "ID_TOOL_PROTRACTOR": qsTr("ID_TOOL_PROTRACTOR"),
            "ID_TOOL_COMPASS": qsTr("ID_TOOL_COMPASS"),
            "ID_TOOL_CLOCK_TIMER": qsTr("ID_TOOL_CLOCK_TIMER"),
            "ID_TOOL_SCREENCAPTURER": qsTr("ID_TOOL_SCREENCAPTURER"),
            "ID_TOOL_CURTAIN": qsTr("ID_TOOL_CURTAIN")
        }
    }

    function label(id) {
        var words = root.labels[id]
        return words === undefined ? id : words
    }

    function rebuild() {
        root.modelFilled = false
        root.labels = root.translatedLabels()
        root.modelFilled = true
    }

    function replaceList(list) {
        root.keyIndex = -1
        root.tools = list
        root.rebuild()
    }

    function pick(id) {
        cpptoolObj.clickButton(id)
        cpptoolObj.windowDestroy()
    }

    function moveKey(step) {
        var next = root.keyIndex < 0 ? 0 : root.keyIndex + step
        if (next >= 0 && next < tiles.count)
            root.keyIndex = next
    }

    function pickKeyed() {
        if (root.keyIndex >= 0 && root.keyIndex < tiles.count)
            root.pick(tiles.itemAt(root.keyIndex).objectName)
    }

    focus: true
    Keys.onRightPressed: root.moveKey(1)
    Keys.onLeftPressed: root.moveKey(-1)
    Keys.onDownPressed: root.moveKey(4)
    Keys.onUpPressed: root.moveKey(-4)
    Keys.onReturnPressed: root.pickKeyed()
    Keys.onEnterPressed: root.pickKeyed()
    Keys.onSpacePressed: root.pickKeyed()

    Flickable {
        id: pane
        objectName: "toolPane"
        anchors.fill: parent
        clip: true
        contentWidth: pane.width
        contentHeight: grid.height + 30 * root.scalefactor
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: grid
            objectName: "toolGrid"
            x: 10 * root.scalefactor
            y: 10 * root.scalefactor
            columns: 4
            spacing: 11 * root.scalefactor

            Repeater {
                id: tiles
                model: root.modelFilled ? root.tools : []
                delegate: Rectangle {
                    id: tile
                    required property string modelData
                    required property int index
                    readonly property bool lit: area.containsMouse || area.pressed || root.keyIndex === tile.index
                    objectName: tile.modelData
                    width: 76 * root.scalefactor
                    height: 76 * root.scalefactor
                    radius: 4
                    color: "#ffffff"
                    border.color: tile.lit ? "#7ad4b1" : "#cfcfcf"
                    border.width: tile.lit ? 2 * root.scalefactor : root.thinLine

                    Image {
                        objectName: "icon"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 8 * root.scalefactor
                        width: 40 * root.scalefactor
                        height: 40 * root.scalefactor
                        sourceSize.width: 40 * root.scalefactor
                        sourceSize.height: 40 * root.scalefactor
                        source: root.actionDir + tile.modelData + ".png"
                    }

                    Text {
                        objectName: "label"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 4 * root.scalefactor
                        anchors.rightMargin: 4 * root.scalefactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 6 * root.scalefactor
                        horizontalAlignment: Text.AlignHCenter
                        text: root.label(tile.modelData)
                        color: "#333333"
                        font.pixelSize: 12 * root.scalefactor
                        // A long name gets a smaller font before it is cut short.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9 * root.scalefactor
                        elide: Text.ElideRight
                    }

                    MouseArea {
                        id: area
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.pick(tile.modelData)
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        cpptoolObj.signalListChanged.connect(root.replaceList)
        cpptoolObj.signalLanguageChanged.connect(root.rebuild)
    }
}
