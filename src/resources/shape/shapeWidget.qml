import QtQuick 2.12
import QtQuick.Controls 2.12 as Controls2
import com.vqz.qmcomponents 2.0

// The shape picker: categories on the left, the chosen category's shapes as
// a grid of tiles on the right. A tile picks its shape and puts the picker
// away. The keyboard works too: Up and Down choose a category, Right or Tab
// go to its grid, the arrows move there, Enter or Space pick, Left at the
// first column goes back.
Rectangle {
    id: root
    objectName: "shapePage"
    readonly property real scalefactor: cppShapeObj.getScaleFunc()
    // A fine line: one pixel, or as many as the scale factor above 1.
    readonly property real thinLine: root.scalefactor > 1 ? root.scalefactor : 1
    width: cppShapeObj.getQmlWidth() + 10 * root.scalefactor
    height: cppShapeObj.getQmlHeight()
    color: "#ffffff"

    readonly property string actionDir: cppShapeObj.getActionDir()
    readonly property var categories: cppShapeObj.getShapeList("ID_MATH_2D_SHAPE_SELECT")
    property int currentCategory: 0
    // Off while the language changes: every list is emptied and filled again,
    // so each label is looked up anew.
    property bool modelsFilled: true
    property var labels: root.translatedLabels()

    function translatedLabels() {
        return {
            "ID_MATH_2D_SHAPE_ALL": qsTr("ID_MATH_2D_SHAPE_ALL"),
            "ID_MATH_2D_SHAPE_SEGMENT": qsTr("ID_MATH_2D_SHAPE_SEGMENT"),
            "ID_MATH_2D_SHAPE_CIRCLE": qsTr("ID_MATH_2D_SHAPE_CIRCLE"),
            "ID_MATH_2D_SHAPE_TRIANGLE": qsTr("ID_MATH_2D_SHAPE_TRIANGLE"),
            "ID_MATH_2D_SHAPE_QUADRANGLE": qsTr("ID_MATH_2D_SHAPE_QUADRANGLE"),
            "ID_MATH_2D_SHAPE_POLYGON": qsTr("ID_MATH_2D_SHAPE_POLYGON"),
            "ID_MATH_2D_SHAPE_SPECIAL": qsTr("ID_MATH_2D_SHAPE_SPECIAL"),
            "ID_BASIC_2D_SEGMENT": qsTr("ID_BASIC_2D_SEGMENT"),
            "ID_BASIC_2D_SEGMENT_WITH1ARROW": qsTr("ID_BASIC_2D_SEGMENT_WITH1ARROW"),
            "ID_BASIC_2D_SEGMENT_WITH2ARROW": qsTr("ID_BASIC_2D_SEGMENT_WITH2ARROW"),
            "ID_BASIC_2D_ELLIPSE": qsTr("ID_BASIC_2D_ELLIPSE"),
            "ID_BASIC_2D_NormalTrilateral": qsTr("ID_BASIC_2D_NormalTrilateral"),
            "ID_BASIC_2D_TRIANGLE": qsTr("ID_BASIC_2D_TRIANGLE"),
            "ID_BASIC_2D_RECTANGLE": qsTr("ID_BASIC_2D_RECTANGLE"),
            "ID_BASIC_2D_RHOMBUS": qsTr("ID_BASIC_2D_RHOMBUS"),
            "ID_BASIC_2D_TRAPEZOID": qsTr("ID_BASIC_2D_TRAPEZOID"),
            "ID_BASIC_2D_PARALLELOGRAM": qsTr("ID_BASIC_2D_PARALLELOGRAM"),
            "ID_BASIC_2D_NormalPentagon": qsTr("ID_BASIC_2D_NormalPentagon"),
            "ID_BASIC_2D_NormalHexagon": qsTr("ID_BASIC_2D_NormalHexagon"),
            "ID_BASIC_2D_NormalHeptagon": qsTr("ID_BASIC_2D_NormalHeptagon"),
            "ID_BASIC_2D_NormalOctagon": qsTr("ID_BASIC_2D_NormalOctagon"),
            "ID_ITEM_PENTACLE": qsTr("ID_ITEM_PENTACLE"),
            "ID_ITEM_HEART": qsTr("ID_ITEM_HEART"),
            "ID_ITEM_FLAG": qsTr("ID_ITEM_FLAG"),
            "ID_ITEM_DIALOG1": qsTr("ID_ITEM_DIALOG1"),
            "ID_ITEM_DIALOG2": qsTr("ID_ITEM_DIALOG2"),
            "ID_ITEM_SINGLE_ARROW": qsTr("ID_ITEM_SINGLE_ARROW"),
            "ID_ITEM_DOUBLE_ARROW": qsTr("ID_ITEM_DOUBLE_ARROW"),
            "ID_ITEM_BIG_BRACKET": qsTr("ID_ITEM_BIG_BRACKET"),
            "ID_ITEM_MIDDLE_BRACKET": qsTr("ID_ITEM_MIDDLE_BRACKET"),
            "ID_ITEM_ADD": qsTr("ID_ITEM_ADD"),
            "ID_ITEM_SUB": qsTr("ID_ITEM_SUB"),
            "ID_ITEM_MULTYPLY": qsTr("ID_ITEM_MULTYPLY"),
            "ID_ITEM_EXCEPT": qsTr("ID_ITEM_EXCEPT"),
            "ID_ITEM_EQUAL": qsTr("ID_ITEM_EQUAL"),
            "ID_ITEM_NO_EQUAL": qsTr("ID_ITEM_NO_EQUAL"),
            "ID_ITEM_RIGHT": qsTr("ID_ITEM_RIGHT"),
            "ID_ITEM_WRONG": qsTr("ID_ITEM_WRONG")
        }
    }

    function label(id) {
        var words = root.labels[id]
        return words === undefined ? id : words
    }

    function retranslate() {
        root.modelsFilled = false
        root.labels = root.translatedLabels()
        root.modelsFilled = true
    }

    function pick(id) {
        tip.close()
        cppShapeObj.setCurShape(id)
        cppShapeObj.windowDestroy()
    }

    function showTip(tile, id) {
        tip.parent = tile
        tip.text = root.label(id)
        tip.y = tile.height
        tip.open()
    }

    // The category rows.
    ListView {
        id: categoryList
        objectName: "categoryList"
        x: 0
        y: 0
        width: 100 * root.scalefactor
        height: root.height
        clip: true
        interactive: false
        focus: true
        currentIndex: root.currentCategory
        model: root.modelsFilled ? root.categories : []
        Keys.onUpPressed: root.currentCategory = Math.max(0, root.currentCategory - 1)
        Keys.onDownPressed: root.currentCategory = Math.min(categoryList.count - 1, root.currentCategory + 1)
        Keys.onRightPressed: grids.enterGrid()
        Keys.onTabPressed: grids.enterGrid()
        delegate: Rectangle {
            id: row
            required property string modelData
            required property int index
            objectName: row.modelData
            width: categoryList.width
            height: 30 * root.scalefactor
            color: row.index === root.currentCategory || rowArea.containsMouse || rowArea.pressed ? "#d5f1e5" : "#ffffff"

            Text {
                objectName: "label"
                anchors.fill: parent
                anchors.leftMargin: 12 * root.scalefactor
                anchors.rightMargin: 4 * root.scalefactor
                verticalAlignment: Text.AlignVCenter
                text: root.label(row.modelData)
                color: "#333333"
                font.pixelSize: 12 * root.scalefactor
                elide: Text.ElideRight
            }

            MouseArea {
                id: rowArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.currentCategory = row.index
            }
        }
    }

    Rectangle {
        objectName: "separator"
        x: categoryList.width
        width: 1
        height: root.height
        color: "#e3e3e3"
    }

    // One grid per category; only the chosen one shows.
    Item {
        id: grids
        objectName: "grids"
        x: categoryList.width + 1
        width: root.width - grids.x
        height: root.height
        // The tile the arrow keys have reached in the shown grid, -1 for none.
        property int keyIndex: -1

        function enterGrid() {
            grids.keyIndex = 0
            grids.forceActiveFocus()
        }

        function shownCount() {
            return cppShapeObj.getShapeList(root.categories[root.currentCategory]).length
        }

        function moveKey(step) {
            var next = grids.keyIndex + step
            if (next >= 0 && next < grids.shownCount())
                grids.keyIndex = next
        }

        function pickKeyed() {
            var shapes = cppShapeObj.getShapeList(root.categories[root.currentCategory])
            if (grids.keyIndex >= 0 && grids.keyIndex < shapes.length)
                root.pick(shapes[grids.keyIndex])
        }

        Keys.onRightPressed: grids.moveKey(1)
        Keys.onDownPressed: grids.moveKey(4)
        Keys.onUpPressed: grids.moveKey(-4)
        Keys.onLeftPressed: {
            if (grids.keyIndex % 4 === 0) {
                grids.keyIndex = -1
                categoryList.forceActiveFocus()
            } else {
                grids.moveKey(-1)
            }
        }
        Keys.onReturnPressed: grids.pickKeyed()
        Keys.onEnterPressed: grids.pickKeyed()
        Keys.onSpacePressed: grids.pickKeyed()
        Keys.onBacktabPressed: {
            grids.keyIndex = -1
            categoryList.forceActiveFocus()
        }

        Repeater {
            model: root.modelsFilled ? root.categories : []
            delegate: Flickable {
                id: pane
                required property string modelData
                required property int index
                objectName: pane.modelData + "_GRID"
                anchors.fill: parent
                visible: pane.index === root.currentCategory
                clip: true
                contentWidth: pane.width
                contentHeight: grid.y + grid.height + 10 * root.scalefactor
                boundsBehavior: Flickable.StopAtBounds
                Controls2.ScrollBar.vertical: Controls2.ScrollBar {
                    id: bar
                    contentItem: Rectangle {
                        implicitWidth: 8 * root.scalefactor
                        radius: 4 * root.scalefactor
                        color: "#000000"
                        opacity: bar.pressed ? 0.4 : bar.hovered ? 0.3 : 0.2
                    }
                }

                Grid {
                    id: grid
                    x: 15 * root.scalefactor
                    y: 22 * root.scalefactor
                    columns: 4
                    spacing: 10 * root.scalefactor

                    Repeater {
                        model: root.modelsFilled ? cppShapeObj.getShapeList(pane.modelData) : []
                        delegate: RectangleEx {
                            id: tile
                            required property string modelData
                            required property int index
                            readonly property bool usable: tile.modelData !== "ID_CUSTOM_POSION"
                            readonly property bool keyed: pane.visible && grids.activeFocus && grids.keyIndex === tile.index
                            objectName: tile.modelData
                            width: 76 * root.scalefactor
                            height: 76 * root.scalefactor
                            borderwidthMax: 2 * root.scalefactor
                            borderwidthMin: root.thinLine

                            Rectangle {
                                objectName: "face"
                                anchors.fill: parent
                                radius: 4
                                color: "#ffffff"
                                border.color: tile.hoverFlag || area.pressed || tile.keyed ? "#7ad4b1" : "#cfcfcf"
                                border.width: area.pressed || tile.keyed ? tile.borderwidthMax
                                                                         : Math.max(tile.borderwidth, tile.borderwidthMin)
                            }

                            Image {
                                objectName: "icon"
                                visible: tile.usable
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 8 * root.scalefactor
                                width: 40 * root.scalefactor
                                height: 40 * root.scalefactor
                                sourceSize.width: 40 * root.scalefactor
                                sourceSize.height: 40 * root.scalefactor
                                source: tile.usable ? root.actionDir + tile.modelData + ".png" : ""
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
                                enabled: tile.usable
                                hoverEnabled: true
                                onContainsMouseChanged: {
                                    if (area.containsMouse)
                                        root.showTip(tile, tile.modelData)
                                    else
                                        tip.close()
                                }
                                onClicked: root.pick(tile.modelData)
                            }
                        }
                    }
                }
            }
        }
    }

    Controls2.ToolTip {
        id: tip
        objectName: "shapeTip"
        delay: 250
        timeout: 5000
    }

    Component.onCompleted: cppShapeObj.signalLanguageChanged.connect(root.retranslate)
}
