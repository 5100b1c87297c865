import QtQuick 2.15
import QtQuick.Window 2.15

// The signed-in account's menu: the user centre and signing out. It closes
// when it loses activation or after a choice.
Window {
    id: drop
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool
    width: 98 * drop.scalefactor
    height: 70 * drop.scalefactor
    color: "#ffffff"

    property real scalefactor: 1
    property string fontFamily: ""
    property int languageTick: 0

    signal userCenterChosen()
    signal exitChosen()

    function retranslate() {
        drop.languageTick += 1
    }

    function label(id, tick) {
        if (id === "ID_LOGIN_PERSON_CENTER")
            return qsTr("ID_LOGIN_PERSON_CENTER")
        if (id === "ID_LOGIN_EXIT")
            return qsTr("ID_LOGIN_EXIT")
        return tick >= 0 ? id : ""
    }

    function choose(id) {
        drop.close()
        if (id === "ID_LOGIN_PERSON_CENTER")
            drop.userCenterChosen()
        else
            drop.exitChosen()
    }

    onActiveChanged: {
        if (!drop.active)
            drop.close()
    }

    Rectangle {
        anchors.fill: parent
        color: "#ffffff"
        border.width: 1
        border.color: "#dadada"

        Column {
            anchors.centerIn: parent

            Repeater {
                model: ["ID_LOGIN_PERSON_CENTER", "ID_LOGIN_EXIT"]

                Rectangle {
                    id: entry
                    required property string modelData
                    objectName: entry.modelData
                    width: drop.width - 2
                    height: 28 * drop.scalefactor
                    color: entryArea.containsMouse ? "#CCEFE0" : "#ffffff"

                    Text {
                        anchors.centerIn: parent
                        text: drop.label(entry.modelData, drop.languageTick)
                        font.family: drop.fontFamily
                        font.pixelSize: 12 * drop.scalefactor
                        color: "#333333"
                    }

                    MouseArea {
                        id: entryArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: drop.choose(entry.modelData)
                    }
                }
            }
        }
    }
}
