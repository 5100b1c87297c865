import QtQuick 2.9

// The teaching-start menu: start from the first page or from the current one.
Rectangle {
    id: root
    width: cppPlayObj.getQmlWidth()
    height: cppPlayObj.getQmlHeight()
    border.width: 1
    border.color: "#cfcfcf"

    property real scalefactor: cppPlayObj.getScaleFactor()

    function entries() {
        return [
            { "mode": "ID_MODE_TEACHING_FIRST_PAGE", "label": qsTr("ID_MODE_TEACHING_FIRST_PAGE") },
            { "mode": "ID_MODE_TEACHING_CURRENT_PAGE", "label": qsTr("ID_MODE_TEACHING_CURRENT_PAGE") }
        ]
    }

    function retranslate() {
        list.model = entries()
    }

    Rectangle {
        x: scalefactor > 1 ? 1 * scalefactor : 1
        y: scalefactor > 1 ? 1 * scalefactor : 1
        width: root.width - 4 * scalefactor
        height: root.height - 4 * scalefactor
        color: "#ffffff"

        ListView {
            id: list
            objectName: "playList"
            anchors.fill: parent
            clip: true
            interactive: false
            model: root.entries()
            delegate: Rectangle {
                objectName: modelData.mode
                width: root.width
                height: root.height / 2
                color: area.pressed || area.containsMouse ? "#d5f1e5" : "white"

                Text {
                    objectName: "label"
                    anchors.left: parent.left
                    anchors.leftMargin: 20 * scalefactor
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.label
                    color: "#333333"
                    font.pixelSize: 12 * scalefactor
                    elide: Text.ElideRight
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: cppPlayObj.setPalyMode(modelData.mode)
                }
            }
        }
    }

    Component.onCompleted: cppPlayObj.signalLanguageChanged.connect(retranslate)
}
