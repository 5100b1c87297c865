import QtQuick 2.9

// The teaching-start menu: start from the first page or from the current one.
Rectangle {
    id: root
    width: cppPlayObj.getQmlWidth()
    height: cppPlayObj.getQmlHeight()
    border.width: 1
    border.color: "#cfcfcf"

    property real scalefactor: cppPlayObj.getScaleFactor()
    // Each entry's label by its mode, looked up again when the language changes.
    property var labels: root.translatedLabels()

    function translatedLabels() {
        return {
            "ID_MODE_TEACHING_FIRST_PAGE": qsTr("ID_MODE_TEACHING_FIRST_PAGE"),
            "ID_MODE_TEACHING_CURRENT_PAGE": qsTr("ID_MODE_TEACHING_CURRENT_PAGE")
        }
    }

    function retranslate() {
        root.labels = root.translatedLabels()
    }

    Rectangle {
        x: root.scalefactor > 1 ? 1 * root.scalefactor : 1
        y: root.scalefactor > 1 ? 1 * root.scalefactor : 1
        width: root.width - 4 * root.scalefactor
        height: root.height - 4 * root.scalefactor
        color: "#ffffff"

        ListView {
            id: list
            objectName: "playList"
            anchors.fill: parent
            clip: true
            interactive: false
            model: ["ID_MODE_TEACHING_FIRST_PAGE", "ID_MODE_TEACHING_CURRENT_PAGE"]
            delegate: Rectangle {
                id: entry
                // The entry's mode, declared rather than found by scope, so
                // that the linter and the compiler know where it comes from.
                required property string modelData
                objectName: entry.modelData
                width: root.width
                height: root.height / 2
                color: area.pressed || area.containsMouse ? "#d5f1e5" : "white"

                Text {
                    objectName: "label"
                    anchors.left: parent.left
                    anchors.leftMargin: 20 * root.scalefactor
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.labels[entry.modelData]
                    color: "#333333"
                    font.pixelSize: 12 * root.scalefactor
                    elide: Text.ElideRight
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: cppPlayObj.setPalyMode(entry.modelData)
                }
            }
        }
    }

    Component.onCompleted: cppPlayObj.signalLanguageChanged.connect(root.retranslate)
}
