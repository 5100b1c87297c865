import QtQuick 2.9

// A Qt Quick form of the feedback dialog for hosts that want one; the
// module's own feedback dialog is a widget. Within this page the name
// "UserFeedBack" is the page's own type, which would hide a context object
// of that name: the host sets `scaleFactor` and handles `submitted` instead.
Rectangle {
    id: root
    property real scaleFactor: 1.0
    signal submitted(string feedback, string contact)
    width: 472 * root.scaleFactor
    height: 420 * root.scaleFactor
    color: "#ffffff"
    border.width: 1
    border.color: "#d9d9d9"

    Text {
        id: title
        x: 12 * root.scaleFactor
        height: 38 * root.scaleFactor
        verticalAlignment: Text.AlignVCenter
        text: qsTr("ID_SYSTEM_HELP_FEEDBACK")
        color: "#333333"
        font.pixelSize: 14 * root.scaleFactor
    }

    Rectangle {
        id: frame
        x: 26 * root.scaleFactor
        y: title.height + 20 * root.scaleFactor
        width: 420 * root.scaleFactor
        height: 220 * root.scaleFactor
        radius: 4 * root.scaleFactor
        border.width: 1
        border.color: "#d9d9d9"
        clip: true

        TextEdit {
            id: feedback
            anchors.fill: parent
            anchors.margins: 6 * root.scaleFactor
            wrapMode: TextEdit.WrapAnywhere
            font.pixelSize: 14 * root.scaleFactor
            color: "#333333"
            selectByMouse: true
        }
        Text {
            anchors.fill: feedback
            visible: feedback.length === 0
            text: qsTr("ID_SYSTEM_HELP_TEXT")
            color: "#aaaaaa"
            font.pixelSize: 14 * root.scaleFactor
            wrapMode: Text.WordWrap
        }
    }

    Rectangle {
        id: contactFrame
        x: frame.x
        y: frame.y + frame.height + 8 * root.scaleFactor
        width: frame.width
        height: 40 * root.scaleFactor
        radius: 4 * root.scaleFactor
        border.width: 1
        border.color: "#d9d9d9"

        TextInput {
            id: contact
            anchors.fill: parent
            anchors.leftMargin: 4 * root.scaleFactor
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: 14 * root.scaleFactor
            color: "#333333"
        }
    }

    Rectangle {
        id: submit
        anchors.horizontalCenter: root.horizontalCenter
        y: root.height - 44 * root.scaleFactor
        width: 108 * root.scaleFactor
        height: 32 * root.scaleFactor
        radius: 2 * root.scaleFactor
        color: area.pressed ? "#48A2E2" : (area.containsMouse ? "#4CABEF" : "#50B4FB")

        Text {
            anchors.centerIn: submit
            text: qsTr("ID_SYSTEM_HELP_FEEDBACK_SUBMIT")
            color: "#ffffff"
            font.pixelSize: 14 * root.scaleFactor
        }
        MouseArea {
            id: area
            anchors.fill: submit
            hoverEnabled: true
            onClicked: root.submitted(feedback.text, contact.text)
        }
    }
}
