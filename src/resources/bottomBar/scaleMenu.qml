import QtQuick 2.9

// A Qt Quick form of the zoom menu, for hosts that provide "cppScaleObj"
// (getQmlWidth, getQmlHeight, getScaleList). The module's own zoom menu is a
// widget; this page is carried for such hosts.
Rectangle {
    width: cppScaleObj.getQmlWidth()
    height: cppScaleObj.getQmlHeight()
    border.width: 1
    border.color: "#cfcfcf"

    ListView {
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        model: cppScaleObj.getScaleList()
        delegate: Rectangle {
            id: entry
            required property string modelData
            width: parent ? parent.width : 0
            height: 30
            color: area.containsMouse ? "#d5f1e5" : "#ffffff"
            Text {
                anchors.centerIn: parent
                text: entry.modelData
                color: "#333333"
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
            }
        }
    }
}
