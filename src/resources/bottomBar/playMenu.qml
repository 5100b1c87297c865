import QtQuick 2.9

// The teaching-start menu: start from the first page or from the current one.
Rectangle {
    id: root
    width: cppPlayObj.getQmlWidth()
    height: cppPlayObj.getQmlHeight()
    border.width: 1
    border.color: "#cfcfcf"

    property real scalefactor: cppPlayObj.getScaleFactor()
    readonly property var modes: ["ID_MODE_TEACHING_FIRST_PAGE", "ID_MODE_TEACHING_CURRENT_PAGE"]
    // The entry the arrow keys have reached: none until one is pressed, as
    // in a menu.
    property int keyIndex: -1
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

    // Every entry with its mode and its words, for the pop-up to size itself.
    function entries() {
        var result = []
        for (var i = 0; i < list.count; ++i) {
            var mode = root.modes[i]
            result.push({ "mode": mode, "label": root.labels[mode] })
        }
        return result
    }

    function moveKey(step) {
        var count = list.count
        root.keyIndex = root.keyIndex < 0 ? (step > 0 ? 0 : count - 1) : (root.keyIndex + step + count) % count
    }

    function chooseKeyEntry() {
        if (root.keyIndex >= 0)
            cppPlayObj.setPalyMode(root.modes[root.keyIndex])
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
            model: root.modes
            // The keyboard reaches the menu through this list; Escape is left
            // to the pop-up around the page, which closes.
            focus: true
            Keys.onUpPressed: root.moveKey(-1)
            Keys.onDownPressed: root.moveKey(1)
            Keys.onReturnPressed: root.chooseKeyEntry()
            Keys.onEnterPressed: root.chooseKeyEntry()
            Keys.onSpacePressed: root.chooseKeyEntry()
            delegate: Rectangle {
                id: entry
                // The entry's mode and place, declared rather than found by
                // scope, so that the linter and the compiler know where they
                // come from.
                required property string modelData
                required property int index
                objectName: entry.modelData
                width: root.width
                height: root.height / 2
                color: area.pressed || area.containsMouse || entry.index === root.keyIndex ? "#d5f1e5" : "white"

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
