import QtQuick 2.15
import QtQml 2.15
import QtQml.Models 2.15
import QtGraphicalEffects 1.15
import com.vqz.qmcomponents 3.0

// The lesson-preparation toolbar: file and edit buttons, the tools, and the
// signed-in account at the right.
Rectangle {
    id: root
    objectName: "functionToolbar"
    // The toolbar's size at init, until the view sizes the page: a binding
    // of the width itself would be evaluated again on a language change
    // and take the page back to that first width.
    implicitWidth: functiontool.getWidth()
    implicitHeight: functiontool.getHeight()
    color: "#f9f9f9"

    property real scalefactor: functiontool.getScaleFactor()
    property string iconDir: functiontool.getIconDir()
    property string fontFamily: functiontool.getFontFamily()
    property real lineWidth: root.scalefactor > 1 ? root.scalefactor : 1
    property real buttonHeight: 28 * root.scalefactor

    property bool isLogin: false
    // True while the select tool is not the one in force.
    property bool selectFlag: true
    // The text button was pressed; the text tool is pending.
    property bool isTextFlag: false
    property bool isOpening: true
    property bool isSaving: true
    property bool isUndo: false
    property bool isRecovery: false
    // "normal", "saving", "success" or "failed".
    property string saveState: "normal"
    property string loginName: ""
    property string loginTip: ""
    property string avatarSource: ""
    // Bumped on a language change: every label binding reads it.
    property int languageTick: 0
    // When the account drop-down last closed: the click that closed it is
    // not to open it again.
    property double dropClosedAt: 0

    function label(id, tick) {
        switch (id) {
        case "ID_LM_FILE_OPEN": return qsTr("ID_LM_FILE_OPEN")
        case "ID_LM_FILE_SAVE": return qsTr("ID_LM_FILE_SAVE")
        case "ID_LM_EDIT_UNDO": return qsTr("ID_LM_EDIT_UNDO")
        case "ID_LM_EDIT_REDO1": return qsTr("ID_LM_EDIT_REDO1")
        case "ID_ITEM_STROKE_SELECT": return qsTr("ID_ITEM_STROKE_SELECT")
        case "ID_ITEM_TEXT_KEYBOARD": return qsTr("ID_ITEM_TEXT_KEYBOARD")
        case "IDR_MENU_SHAPE": return qsTr("IDR_MENU_SHAPE")
        case "ID_RESOURCE_COMPUTER": return qsTr("ID_RESOURCE_COMPUTER")
        case "ID_ITEM_ACTIVITY": return qsTr("ID_ITEM_ACTIVITY")
        case "ID_ITEM_MINDMAP": return qsTr("ID_ITEM_MINDMAP")
        case "ID_TOOLS": return qsTr("ID_TOOLS")
        case "ID_USER_LOGIN": return qsTr("ID_USER_LOGIN")
        }
        return tick >= 0 ? id : ""
    }

    function buttonEnabled(id) {
        switch (id) {
        case "ID_LM_FILE_OPEN": return root.isOpening
        case "ID_LM_FILE_SAVE": return root.isSaving && root.saveState === "normal"
        case "ID_LM_EDIT_UNDO": return root.isUndo
        case "ID_LM_EDIT_REDO1": return root.isRecovery
        }
        return true
    }

    function iconSource(id, icon) {
        if (id === "ID_LM_FILE_SAVE") {
            if (root.saveState === "success")
                return root.iconDir + "ID_SAVE_SUCCESS.png"
            if (root.saveState === "failed")
                return root.iconDir + "ID_SAVE_FAILED.png"
        }
        var dimmable = id === "ID_LM_FILE_OPEN" || id === "ID_LM_FILE_SAVE" || id === "ID_LM_EDIT_UNDO" || id === "ID_LM_EDIT_REDO1"
        return root.iconDir + icon + (dimmable && !root.buttonEnabled(id) ? "_UNENABLE" : "") + ".png"
    }

    function isHighlighted(id) {
        return (id === "ID_ITEM_STROKE_SELECT" && !root.selectFlag) || (id === "ID_ITEM_TEXT_KEYBOARD" && root.isTextFlag)
    }

    function setSaveState(state) {
        // Whatever state comes, a pending return to "normal" is off: it
        // would re-enable the button in the middle of the next save.
        saveRevert.stop()
        if (state === "saving" || state === "success" || state === "failed")
            root.saveState = state
        else {
            root.saveState = "normal"
            root.isSaving = true
        }
        if (state === "success" || state === "failed")
            saveRevert.start()
    }

    function buttonClicked(button, id) {
        var p = button.mapToItem(root, 0, 0)
        var w = button.width
        var h = button.height
        var separator = root.lineWidth
        if (id !== "ID_LM_FILE_OPEN" && id !== "ID_LM_FILE_SAVE" && id !== "ID_LM_EDIT_UNDO"
                && id !== "ID_LM_EDIT_REDO1" && id !== "ID_ITEM_STROKE_SELECT" && id !== "ID_ITEM_TEXT_KEYBOARD")
            root.isTextFlag = false
        switch (id) {
        case "ID_ITEM_TEXT_KEYBOARD":
            root.isTextFlag = true
            functiontool.clickbutton(id, {})
            break
        case "IDR_MENU_SHAPE":
            functiontool.clickbutton(id, functiontool.getParamLocation(p.x - w + separator + 1, p.y, w, h))
            break
        case "ID_RESOURCE_COMPUTER":
            functiontool.clickbutton(id, functiontool.getParamLocation(p.x - w + separator + 1, p.y - 2 * root.scalefactor, w, h))
            break
        case "ID_ITEM_MINDMAP":
            functiontool.clickbutton(id, functiontool.getParamLocation(p.x - w, p.y - 4 * root.scalefactor, w, h))
            break
        case "ID_TOOLS":
            functiontool.clickbutton(id, functiontool.getParamLocation(p.x - w, p.y, w, h))
            break
        default:
            functiontool.clickbutton(id, {})
        }
    }

    // Where a window `width` wide opens under the account area: its right
    // edge on the area's, on the screen. (A fixed place near the screen's
    // right edge suits only a window that fills the screen.)
    function belowAccount(width) {
        var corner = account.mapToGlobal(account.width, account.height)
        var right = Math.min(corner.x, functiontool.getScreenWidth())
        return Qt.point(Math.max(0, right - width), corner.y + 2 * root.scalefactor)
    }

    function retranslate() {
        root.fontFamily = functiontool.getFontFamily()
        root.languageTick += 1
        loginDrop.retranslate()
    }

    function showLogin(name, tooltip, avatar, loggedIn) {
        root.isLogin = loggedIn
        root.loginName = loggedIn ? name : ""
        root.loginTip = loggedIn ? tooltip : ""
        root.avatarSource = loggedIn ? avatar : ""
        if (!loggedIn)
            loginDrop.close()
    }

    Timer {
        id: saveRevert
        objectName: "saveRevert"
        interval: 2000
        repeat: false
        onTriggered: {
            root.saveState = "normal"
            root.isSaving = true
        }
    }

    ListModel {
        id: fileButtons
        ListElement { buttonId: "ID_LM_FILE_OPEN"; icon: "ID_LM_FILE_OPEN"; buttonWidth: 84; gap: 16 }
        ListElement { buttonId: "ID_LM_FILE_SAVE"; icon: "ID_LM_FILE_SAVE"; buttonWidth: 84; gap: 10 }
        ListElement { buttonId: "ID_LM_EDIT_UNDO"; icon: "ID_LM_EDIT_UNDO"; buttonWidth: 84; gap: 10 }
        ListElement { buttonId: "ID_LM_EDIT_REDO1"; icon: "ID_LM_EDIT_REDO1"; buttonWidth: 84; gap: 10 }
    }

    ListModel {
        id: toolButtons
        ListElement { buttonId: "ID_ITEM_STROKE_SELECT"; icon: "ID_ITEM_STROKE_SELECT"; buttonWidth: 80; gap: 14 }
        ListElement { buttonId: "ID_ITEM_TEXT_KEYBOARD"; icon: "ID_ITEM_TEXT_KEYBOARD"; buttonWidth: 84; gap: 14 }
        ListElement { buttonId: "IDR_MENU_SHAPE"; icon: "IDR_MENU_SHAPE"; buttonWidth: 84; gap: 14 }
        ListElement { buttonId: "ID_RESOURCE_COMPUTER"; icon: "resourceBank_pro"; buttonWidth: 106; gap: 14 }
        ListElement { buttonId: "ID_ITEM_ACTIVITY"; icon: "ID_ITEM_ACTIVITY"; buttonWidth: 110; gap: 14 }
        ListElement { buttonId: "ID_ITEM_MINDMAP"; icon: "ID_ITEM_MINDMAP"; buttonWidth: 110; gap: 14 }
        ListElement { buttonId: "ID_TOOLS"; icon: "ID_TOOLS"; buttonWidth: 84; gap: 14 }
    }

    Component {
        id: buttonDelegate

        Item {
            id: slot
            required property string buttonId
            required property string icon
            required property int buttonWidth
            required property int gap
            width: (slot.gap + slot.buttonWidth) * root.scalefactor
            height: root.height

            RectangleEx {
                id: button
                objectName: slot.buttonId
                x: slot.gap * root.scalefactor
                anchors.verticalCenter: parent.verticalCenter
                width: slot.buttonWidth * root.scalefactor
                height: root.buttonHeight
                borderwidthMin: 0
                borderwidthMax: 1
                property bool active: root.buttonEnabled(slot.buttonId)
                property bool highlighted: root.isHighlighted(slot.buttonId)

                Rectangle {
                    anchors.fill: parent
                    radius: 2 * root.scalefactor
                    color: area.pressed ? "#ebebeb"
                                        : (button.highlighted || (button.hoverFlag && button.active)) ? "#f0f0f0" : root.color
                    border.width: button.highlighted || (button.hoverFlag && button.active) ? 1 : 0
                    border.color: "#d6d6d6"
                }

                Row {
                    anchors.centerIn: parent
                    spacing: 4 * root.scalefactor

                    Item {
                        width: 18 * root.scalefactor
                        height: 18 * root.scalefactor
                        anchors.verticalCenter: parent.verticalCenter

                        Image {
                            objectName: "icon"
                            anchors.fill: parent
                            visible: !(slot.buttonId === "ID_LM_FILE_SAVE" && root.saveState === "saving")
                            source: root.iconSource(slot.buttonId, slot.icon)
                            sourceSize.width: 36
                            sourceSize.height: 36
                            fillMode: Image.PreserveAspectFit
                            smooth: true
                        }
                        AnimatedImage {
                            objectName: "savingAnimation"
                            anchors.fill: parent
                            visible: slot.buttonId === "ID_LM_FILE_SAVE" && root.saveState === "saving"
                            source: visible ? root.iconDir + "ID_SAVE_LAODING.gif" : ""
                            playing: visible
                            fillMode: Image.PreserveAspectFit
                        }
                    }

                    Text {
                        objectName: "label"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.label(slot.buttonId, root.languageTick)
                        textFormat: Text.PlainText
                        font.family: root.fontFamily
                        font.pixelSize: 12 * root.scalefactor
                        color: button.active ? "#333333" : "#999999"
                    }
                }

                MouseArea {
                    id: area
                    objectName: "area"
                    anchors.fill: parent
                    enabled: button.active
                    onPressed: {
                        if (slot.buttonId === "ID_LM_EDIT_UNDO" || slot.buttonId === "ID_LM_EDIT_REDO1")
                            functiontool.invokeSetClickButtonID(slot.buttonId)
                    }
                    onClicked: root.buttonClicked(button, slot.buttonId)
                }
            }
        }
    }

    Row {
        id: buttons
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Repeater {
            model: fileButtons
            delegate: buttonDelegate
        }

        Item {
            width: 1 + root.lineWidth
            height: root.height

            Rectangle {
                objectName: "separator"
                x: 1
                width: root.lineWidth
                height: root.buttonHeight
                anchors.verticalCenter: parent.verticalCenter
                color: "#dadada"
            }
        }

        Repeater {
            model: toolButtons
            delegate: buttonDelegate
        }
    }

    // The account: avatar and name; a click signs in, or opens the menu.
    RectangleEx {
        id: account
        objectName: "account"
        anchors.right: parent.right
        anchors.rightMargin: 16 * root.scalefactor
        anchors.verticalCenter: parent.verticalCenter
        width: accountRow.width
        height: root.buttonHeight
        borderwidthMin: 0
        borderwidthMax: 1
        onHoverFlagChanged: {
            if (account.hoverFlag) {
                tip.tipText = root.isLogin ? root.loginTip : root.label("ID_USER_LOGIN", root.languageTick)
                var below = root.belowAccount(tip.width)
                tip.x = below.x
                tip.y = below.y + 6 * root.scalefactor
                tip.show()
                tipHide.start()
            }
        }

        // In a window too narrow for every button the account stays
        // legible over the buttons it covers.
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: -8 * root.scalefactor
            anchors.rightMargin: -16 * root.scalefactor
            color: root.color
        }

        Row {
            id: accountRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6 * root.scalefactor

            Item {
                id: avatarFrame
                width: 24 * root.scalefactor
                height: 24 * root.scalefactor
                anchors.verticalCenter: parent.verticalCenter

                Image {
                    id: avatar
                    objectName: "avatar"
                    anchors.fill: parent
                    source: root.isLogin && root.avatarSource !== "" ? root.avatarSource : root.iconDir + "IDR_USER.png"
                    sourceSize.width: 48
                    sourceSize.height: 48
                    fillMode: Image.PreserveAspectCrop
                    smooth: true
                    visible: false
                }
                Rectangle {
                    id: avatarMask
                    anchors.fill: parent
                    radius: avatarFrame.width / 2
                    visible: false
                }
                OpacityMask {
                    anchors.fill: parent
                    source: avatar
                    maskSource: avatarMask
                    visible: avatar.progress === 1
                }
                Rectangle {
                    anchors.fill: parent
                    radius: avatarFrame.width / 2
                    color: "transparent"
                    border.width: 1
                    border.color: "#999999"
                    visible: avatar.progress === 1
                }
            }

            Text {
                id: userNameText
                objectName: "userName"
                anchors.verticalCenter: parent.verticalCenter
                // Never narrower than the sign-in words need in any language.
                width: root.isLogin ? 80 * root.scalefactor : Math.max(40 * root.scalefactor, userNameText.implicitWidth)
                text: root.isLogin ? root.loginName : root.label("ID_USER_LOGIN", root.languageTick)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: root.fontFamily
                font.pixelSize: 12 * root.scalefactor
                color: "#333333"
            }
        }

        MouseArea {
            id: accountArea
            objectName: "accountArea"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                root.isTextFlag = false
                tip.hide()
                if (!root.isLogin) {
                    functiontool.clickbuttonLogin()
                } else if (loginDrop.visible) {
                    loginDrop.close()
                } else if (Date.now() - root.dropClosedAt > 300) {
                    var below = root.belowAccount(loginDrop.width)
                    loginDrop.x = below.x
                    loginDrop.y = below.y
                    loginDrop.show()
                    loginDrop.requestActivate()
                }
            }
        }
    }

    Rectangle {
        objectName: "bottomLine"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.lineWidth
        color: "#dadada"
    }

    LoginDrop {
        id: loginDrop
        objectName: "loginDrop"
        scalefactor: root.scalefactor
        fontFamily: root.fontFamily
        onUserCenterChosen: functiontool.slotGotoUserCenter()
        onExitChosen: functiontool.sloLogout()
        onVisibleChanged: {
            if (!loginDrop.visible)
                root.dropClosedAt = Date.now()
        }
    }

    MouseAareTipPage {
        id: tip
        objectName: "accountTip"
        scalefactor: root.scalefactor
        fontFamily: root.fontFamily
    }

    // Looks every 500 ms whether the pointer is still on the account; the
    // first time it is not, the tip goes.
    Timer {
        id: tipHide
        interval: 500
        repeat: true
        onTriggered: {
            if (accountArea.containsMouse && tip.visible)
                return
            tip.hide()
            tipHide.stop()
        }
    }

    Component.onCompleted: {
        functiontool.signalLoginName.connect(root.showLogin)
        functiontool.signalChangeSelectStatus.connect(function (flag) {
            root.selectFlag = flag
            root.isTextFlag = false
        })
        functiontool.signalLanguageChanged.connect(root.retranslate)
        functiontool.signalSetSavingStatus.connect(function (open, save) {
            root.isOpening = open
            root.isSaving = save
        })
        functiontool.signalSetUndoStatus.connect(function (flag) { root.isUndo = flag })
        functiontool.signalSetRecoveryStatus.connect(function (flag) { root.isRecovery = flag })
        functiontool.signalSetSaveBtnStateImage.connect(root.setSaveState)
    }
}
