import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15 as C2
import com.vqz.qmcomponents 3.0

// The preferences page: four tabs (common, page, drawing, shortcut). Every
// control tells the dialog ("setting") its new value at once; the dialog
// keeps the edits until OK and fills the controls through its update
// signals. Texts from the store (font names, colours) are shown as plain text.
Rectangle {
    id: root
    width: setting.getWidth()
    height: setting.getHeight()
    color: "#ffffff"
    radius: 4 * root.scalefactor

    property real scalefactor: setting.getScaleFactor()
    property string iconDir: setting.getIconDir()
    property bool runOnScreen: setting.getIsRunScreen()
    property var fontFamilies: setting.getFontFamilies()
    property int currentTab: 0
    property var labels: root.translatedLabels()

    // Page state, as it stands until the dialog's first update.
    property string curframeLanguage: ""
    property string curFrameFont: ""
    property string curFrameFontSize: ""
    property string curFrameFontColor: "#333333"
    property bool btnEraseClick: false
    property bool btnAutoClick: false
    property string curFrameSaveTime: "5"
    property bool btnThemeClick: true
    property bool btnIdentifyClick: false
    property string curdefaultPen: "ID_ITEM_STROKE_BRUSH"
    property string scalevalue: ""
    property string backgroundcolor: ""
    property string frameSublineColor: ""
    property bool btnRulerClick: false
    property bool btnPageRoverClick: false
    property bool btnContentRoverClick: false
    property string penColor: "#333333"
    property string nPenLineStyle: "SolidLine"
    property int nPenLineValue: 5
    property int borderWidth: 0
    property string borderColor: "#000000"
    property string fillShapeColor: "blue"
    property int borderStyle: 5
    property string curTool: "ID_ITEM_STROKE_SMOOTH"
    property bool isClockInstall: true
    property bool runInScreenState: false

    readonly property var languages: ["ID_SYSTEM_SETUP_CHINESE", "ID_SYSTEM_SETUP_ENGLISH"]
    readonly property var fontSizes: [16, 18, 20, 22, 24, 26, 30, 36, 48, 60, 72, 80, 88, 96]
    readonly property var saveMinutes: [5, 10, 15, 30, 45, 60, 90]
    readonly property var saveMinuteKeys: ["ID_SETTING_FIVEMINUTE", "ID_SETTING_TENMINUTE", "ID_SETTING_FIFTEENMINUTE",
        "ID_SETTING_THIRTYMINUTE", "ID_SETTING_FORTYFIVEMINUTE", "ID_SETTING_SIXTYMINUTE", "ID_SETTING_NITYMINUTE"]
    readonly property var teachingPens: ["ID_ITEM_STROKE_SMOOTH", "ID_ITEM_STROKE_CHALK", "ID_ITEM_GEOMETRY_FREEHAND",
        "ID_ITEM_STROKE_BRUSH"]
    readonly property var backgroundIds: ["ID_PAGE_WHITE", "ID_PAGE_BLACK", "ID_PAGE_GREEN", "ID_PAGE_DARK"]
    readonly property var backgrounds: ["#ffffff", "#444444", "#0f261e", "#e0e1e2"]
    readonly property var lineStyleIds: ["ID_LM_ITEM_LINE_ONE", "ID_LM_ITEM_LINE_THREE"]
    readonly property var lineStyles: ["SolidLine", "DashLine"]
    readonly property var borderStyleIds: ["ID_LM_ITEM_LINE_ONE", "ID_LM_ITEM_LINE_TWO", "ID_LM_ITEM_LINE_THREE",
        "ID_LM_ITEM_LINE_FOUR", "ID_LM_ITEM_LINE_FIVE", "ID_TEXT_NULL"]
    readonly property var tools: ["ID_ITEM_STROKE_FLUORESCENT", "ID_TOOL_CLOCK_TIMER", "ID_TOOL_CURTAIN",
        "ID_TOOL_SCREENCAPTURER", "ID_TOOL_PROTRACTOR", "ID_TOOL_COMPASS", "ID_TOOL_RULER", "ID_TOOL_3060TRIANGLE",
        "ID_TOOL_4545TRIANGLE", "ID_TOOL_Recwise"]
    readonly property var tabIds: ["ID_SETTING_COMMON", "ID_SETTING_PAGE", "ID_SETTING_DRAW", "ID_SETTING_SHORTCUT"]
    readonly property var tabNames: ["common", "page", "draw", "shortcut"]

    // Every word of the page by its key, looked up again when the language changes.
    function translatedLabels() {
        return {
            "ID_SETTING_PREFERENCES": qsTr("ID_SETTING_PREFERENCES"),
            "ID_SETTING_COMMON": qsTr("ID_SETTING_COMMON"),
            "ID_SETTING_PAGE": qsTr("ID_SETTING_PAGE"),
            "ID_SETTING_DRAW": qsTr("ID_SETTING_DRAW"),
            "ID_SETTING_SHORTCUT": qsTr("ID_SETTING_SHORTCUT"),
            "ID_SYSTEM_SETUP_LANGUAGE": qsTr("ID_SYSTEM_SETUP_LANGUAGE"),
            "ID_SYSTEM_SETUP_CHINESE": qsTr("ID_SYSTEM_SETUP_CHINESE"),
            "ID_SYSTEM_SETUP_ENGLISH": qsTr("ID_SYSTEM_SETUP_ENGLISH"),
            "ID_TEXT_FONT": qsTr("ID_TEXT_FONT"),
            "ID_FONT_SIZE": qsTr("ID_FONT_SIZE"),
            "ID_FONT_COLOR": qsTr("ID_FONT_COLOR"),
            "ID_TEACHING_DEFAULTPEN": qsTr("ID_TEACHING_DEFAULTPEN"),
            "ID_SETTING_AUTOSAVE": qsTr("ID_SETTING_AUTOSAVE"),
            "ID_SYSTEM_SETUP_MINUTES": qsTr("ID_SYSTEM_SETUP_MINUTES"),
            "ID_SYSTEM_SETUP_OPENDELETE": qsTr("ID_SYSTEM_SETUP_OPENDELETE"),
            "ID_SETTING_AREA": qsTr("ID_SETTING_AREA"),
            "ID_CUSTOM_THEME": qsTr("ID_CUSTOM_THEME"),
            "ID_SETTING_RULER": qsTr("ID_SETTING_RULER"),
            "ID_SETTING_LINE": qsTr("ID_SETTING_LINE"),
            "ID_SETTING_ROVE": qsTr("ID_SETTING_ROVE"),
            "ID_TRANSFORMER_SLIDEROVE": qsTr("ID_TRANSFORMER_SLIDEROVE"),
            "ID_TRANSFORMER_CONTENTROVE": qsTr("ID_TRANSFORMER_CONTENTROVE"),
            "ID_SLIDE_BACKGROUND": qsTr("ID_SLIDE_BACKGROUND"),
            "ID_PAGE_WHITE": qsTr("ID_PAGE_WHITE"),
            "ID_PAGE_BLACK": qsTr("ID_PAGE_BLACK"),
            "ID_PAGE_GREEN": qsTr("ID_PAGE_GREEN"),
            "ID_PAGE_DARK": qsTr("ID_PAGE_DARK"),
            "ID_SETTING_PEN": qsTr("ID_SETTING_PEN"),
            "ID_SETTING_SHAPE": qsTr("ID_SETTING_SHAPE"),
            "ID_SETTING_COLOR": qsTr("ID_SETTING_COLOR"),
            "ID_SETTING_LINESTYLE": qsTr("ID_SETTING_LINESTYLE"),
            "ID_SETTING_WIDTH": qsTr("ID_SETTING_WIDTH"),
            "ID_SETTING_FILLCOLOR": qsTr("ID_SETTING_FILLCOLOR"),
            "ID_SETTING_BORDERCOLOR": qsTr("ID_SETTING_BORDERCOLOR"),
            "ID_SETTING_BORDERSTYLE": qsTr("ID_SETTING_BORDERSTYLE"),
            "ID_SETTING_BORDERWIDTH": qsTr("ID_SETTING_BORDERWIDTH"),
            "ID_LAB_BOEDER_SHILINE": qsTr("ID_LAB_BOEDER_SHILINE"),
            "ID_LAB_BORDER_XULINE": qsTr("ID_LAB_BORDER_XULINE"),
            "ID_LAB_BOEDER_ONE": qsTr("ID_LAB_BOEDER_ONE"),
            "ID_LAB_BOEDER_TWO": qsTr("ID_LAB_BOEDER_TWO"),
            "ID_LAB_BOEDER_THREE": qsTr("ID_LAB_BOEDER_THREE"),
            "ID_LAB_BOEDER_FOUR": qsTr("ID_LAB_BOEDER_FOUR"),
            "ID_LAB_BOEDER_FIVE": qsTr("ID_LAB_BOEDER_FIVE"),
            "ID_TEXT_NULL": qsTr("ID_TEXT_NULL"),
            "ID_SETTING_CUSTOMKEY_TIP": qsTr("ID_SETTING_CUSTOMKEY_TIP"),
            "ID_RESET_SETTINGS": qsTr("ID_RESET_SETTINGS"),
            "ID_SETTING_OKBUTTOM": qsTr("ID_SETTING_OKBUTTOM"),
            "ID_SETTING_CANCELBUTTON": qsTr("ID_SETTING_CANCELBUTTON"),
            "ID_SETTING_OK": qsTr("ID_SETTING_OK"),
            "ID_SETTINGS_TEXTBOX_ASK": qsTr("ID_SETTINGS_TEXTBOX_ASK"),
            "ID_SETTING_AREA_TOOLTIP": qsTr("ID_SETTING_AREA_TOOLTIP"),
            "ID_SETTINGS_RULERLINE_ASK": qsTr("ID_SETTINGS_RULERLINE_ASK"),
            "ID_SETTINGS_ROVER_ASK": qsTr("ID_SETTINGS_ROVER_ASK"),
            "ID_SETTINGS_SHAPE_ASK": qsTr("ID_SETTINGS_SHAPE_ASK"),
            "ID_SETTINGS_SHAPE_FILL_ASK": qsTr("ID_SETTINGS_SHAPE_FILL_ASK"),
            "ID_TEACHING_DEFAULTPEN_TIP": qsTr("ID_TEACHING_DEFAULTPEN_TIP"),
            "ID_ITEM_STROKE_SMOOTH": qsTr("ID_ITEM_STROKE_SMOOTH"),
            "ID_ITEM_STROKE_CHALK": qsTr("ID_ITEM_STROKE_CHALK"),
            "ID_ITEM_GEOMETRY_FREEHAND": qsTr("ID_ITEM_GEOMETRY_FREEHAND"),
            "ID_ITEM_STROKE_BRUSH": qsTr("ID_ITEM_STROKE_BRUSH"),
            "ID_ITEM_STROKE_FLUORESCENT": qsTr("ID_ITEM_STROKE_FLUORESCENT"),
            "ID_TOOL_CLOCK_TIMER": qsTr("ID_TOOL_CLOCK_TIMER"),
            "ID_TOOL_CURTAIN": qsTr("ID_TOOL_CURTAIN"),
            "ID_TOOL_SCREENCAPTURER": qsTr("ID_TOOL_SCREENCAPTURER"),
            "ID_TOOL_PROTRACTOR": qsTr("ID_TOOL_PROTRACTOR"),
            "ID_TOOL_COMPASS": qsTr("ID_TOOL_COMPASS"),
            "ID_TOOL_RULER": qsTr("ID_TOOL_RULER"),
            "ID_TOOL_3060TRIANGLE": qsTr("ID_TOOL_3060TRIANGLE"),
            "ID_TOOL_4545TRIANGLE": qsTr("ID_TOOL_4545TRIANGLE"),
            "ID_TOOL_Recwise": qsTr("ID_TOOL_Recwise"),
            "ID_FONTSIZE_VALUE16": qsTr("ID_FONTSIZE_VALUE16"),
            "ID_FONTSIZE_VALUE18": qsTr("ID_FONTSIZE_VALUE18"),
            "ID_FONTSIZE_VALUE20": qsTr("ID_FONTSIZE_VALUE20"),
            "ID_FONTSIZE_VALUE22": qsTr("ID_FONTSIZE_VALUE22"),
            "ID_FONTSIZE_VALUE24": qsTr("ID_FONTSIZE_VALUE24"),
            "ID_FONTSIZE_VALUE26": qsTr("ID_FONTSIZE_VALUE26"),
            "ID_FONTSIZE_VALUE30": qsTr("ID_FONTSIZE_VALUE30"),
            "ID_FONTSIZE_VALUE36": qsTr("ID_FONTSIZE_VALUE36"),
            "ID_FONTSIZE_VALUE48": qsTr("ID_FONTSIZE_VALUE48"),
            "ID_FONTSIZE_VALUE60": qsTr("ID_FONTSIZE_VALUE60"),
            "ID_FONTSIZE_VALUE72": qsTr("ID_FONTSIZE_VALUE72"),
            "ID_FONTSIZE_VALUE80": qsTr("ID_FONTSIZE_VALUE80"),
            "ID_FONTSIZE_VALUE88": qsTr("ID_FONTSIZE_VALUE88"),
            "ID_FONTSIZE_VALUE96": qsTr("ID_FONTSIZE_VALUE96"),
            "ID_SETTING_FIVEMINUTE": qsTr("ID_SETTING_FIVEMINUTE"),
            "ID_SETTING_TENMINUTE": qsTr("ID_SETTING_TENMINUTE"),
            "ID_SETTING_FIFTEENMINUTE": qsTr("ID_SETTING_FIFTEENMINUTE"),
            "ID_SETTING_THIRTYMINUTE": qsTr("ID_SETTING_THIRTYMINUTE"),
            "ID_SETTING_FORTYFIVEMINUTE": qsTr("ID_SETTING_FORTYFIVEMINUTE"),
            "ID_SETTING_SIXTYMINUTE": qsTr("ID_SETTING_SIXTYMINUTE"),
            "ID_SETTING_NITYMINUTE": qsTr("ID_SETTING_NITYMINUTE")
        }
    }

    function indexIn(list, value) {
        return list.indexOf(value)
    }
    function label(key) {
        var words = root.labels[key]
        return words === undefined ? key : words
    }
    function retranslate() {
        root.labels = root.translatedLabels()
        // The chosen language's label was translated by the dialog; show it
        // in the new language.
        var index = root.indexIn(root.languages, root.languageKey)
        if (index >= 0)
            root.curframeLanguage = root.label(root.languageKey)
    }
    property string languageKey: ""

    function shownFont(family) {
        return family === "Microsoft YaHei" ? "微软雅黑" : family
    }
    function fontSizeLabel(value) {
        var key = "ID_FONTSIZE_VALUE" + value
        return root.labels[key] === undefined ? value : root.labels[key]
    }
    function saveTimeLabel(value) {
        var index = root.indexIn(root.saveMinutes, Number(value))
        return index < 0 ? value : root.label(root.saveMinuteKeys[index])
    }
    function sendStyle() {
        setting.slotFQmlsetStyle({
            "Color": root.penColor,
            "Width": Math.round(root.nPenLineValue),
            "DashStyle": root.nPenLineStyle,
            "borderWidth": Math.round(root.borderWidth),
            "borderColor": root.borderColor,
            "fillShapeColor": root.fillShapeColor,
            "borderStyle": Math.round(root.borderStyle)
        })
    }
    function openTab(index) {
        root.currentTab = index
        if (index === 3)
            root.isClockInstall = setting.checkToolsInstall()
    }
    function toolIcon(tool) {
        if (tool === "ID_TOOL_CLOCK_TIMER" && !root.isClockInstall)
            return root.iconDir + "ID_TOOL_CLOCK_TIMER_DISABLE.png"
        return root.iconDir + tool + ".png"
    }

    function fillCommon(params) {
        root.curframeLanguage = params["frameLanguage"]
        root.languageKey = ""
        var keys = root.languages
        for (var i = 0; i < keys.length; ++i) {
            if (root.label(keys[i]) === params["frameLanguage"])
                root.languageKey = keys[i]
        }
        root.curFrameFont = params["frameFont"]
        root.curFrameFontSize = params["frameFontSize"]
        root.curFrameFontColor = params["frameFontColor"]
        root.btnEraseClick = params["frameOpenGesture"]
        root.btnAutoClick = params["frameAutoSave"]
        root.curFrameSaveTime = params["frameAutoSaveTime"]
        root.btnThemeClick = params["frameShowTemplateWindow"]
        root.btnIdentifyClick = params["frameOpenSpotPenWidth"]
        root.curdefaultPen = params["frameteachDefaultPen"]
    }
    function fillPage(params) {
        root.scalevalue = params["frameProportion"]
        root.backgroundcolor = params["frameSlideBackColor"]
        root.frameSublineColor = params["frameSublineColor"]
        root.btnRulerClick = params["frameOpenReferSubline"]
        root.btnPageRoverClick = params["rovetype"] === "ID_TRANSFORMER_SLIDEROVE"
        root.btnContentRoverClick = params["rovetype"] === "ID_TRANSFORMER_CONTENTROVE"
    }
    function fillStyle(params) {
        root.penColor = params["Color"]
        root.nPenLineStyle = params["DashStyle"]
        root.nPenLineValue = Number(params["Width"])
        root.borderWidth = Number(params["borderWidth"])
        root.borderColor = params["borderColor"]
        root.fillShapeColor = params["fillShapeColor"]
        root.borderStyle = Number(params["borderStyle"])
    }
    function fillShortcut(params) {
        root.curTool = params["ID_SYSTEM_SETUP_K1"]
    }
    function storeRunInScreen(flag) {
        root.runInScreenState = flag
    }

    Component.onCompleted: {
        setting.updatecommonSet.connect(root.fillCommon)
        setting.updatepageSet.connect(root.fillPage)
        setting.updateStyleSet.connect(root.fillStyle)
        setting.updateshortcutSet.connect(root.fillShortcut)
        setting.updateIsRunInScreenState.connect(root.storeRunInScreen)
        setting.signalLanguageChanged.connect(root.retranslate)
    }

    // Title row: the dialog's name, the close button, and a handle to drag.
    Item {
        id: titleRow
        width: root.width
        height: 38 * root.scalefactor

        MouseArea {
            id: dragArea
            objectName: "titleDrag"
            anchors.fill: parent
            property real pressX: 0
            property real pressY: 0
            onPressed: {
                dragArea.pressX = dragArea.mouseX
                dragArea.pressY = dragArea.mouseY
            }
            onPositionChanged: {
                if (!dragArea.pressed)
                    return
                setting.pos = Qt.point(setting.pos.x + dragArea.mouseX - dragArea.pressX,
                                       setting.pos.y + dragArea.mouseY - dragArea.pressY)
            }
        }
        Text {
            objectName: "title"
            x: 16 * root.scalefactor
            anchors.verticalCenter: parent.verticalCenter
            text: root.label("ID_SETTING_PREFERENCES")
            color: "#333333"
            font.pixelSize: 14 * root.scalefactor
        }
        Image {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            width: 38 * root.scalefactor
            height: 38 * root.scalefactor
            source: root.iconDir + (closeArea.pressed ? "ID_SYSTEM_SETUP_CLOSE_PRESS.png"
                                                      : closeArea.containsMouse ? "ID_SYSTEM_SETUP_CLOSE_HOVER.png"
                                                                                : "ID_SYSTEM_SETUP_CLOSE_TOOL.png")
            MouseArea {
                id: closeArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: setting.slotFQmlClickedClose()
            }
        }
    }
    Rectangle {
        y: titleRow.height
        width: root.width
        height: 1
        color: "#d9d9d9"
    }

    // The content box with the tab strip on its top edge.
    Item {
        id: area
        y: titleRow.height + 1
        width: root.width
        height: root.height - titleRow.height - 1 - 56 * root.scalefactor

        Rectangle {
            id: box
            x: 26 * root.scalefactor
            y: 26 * root.scalefactor
            width: area.width - 52 * root.scalefactor
            height: area.height - 52 * root.scalefactor
            color: "#f0f0f0"
            border.color: "#dcdcdc"
            border.width: 1
        }

        Row {
            id: tabStrip
            x: box.x + (box.width - tabStrip.width) / 2
            y: box.y - tabStrip.height / 2
            z: 2
            Repeater {
                model: root.tabIds
                Rectangle {
                    id: tab
                    required property string modelData
                    required property int index
                    objectName: "tab_" + root.tabNames[tab.index]
                    width: 95 * root.scalefactor
                    height: 30 * root.scalefactor
                    color: root.currentTab === tab.index ? "#7ad4b1"
                                                         : tabArea.pressed ? "#e3e6ed"
                                                                           : tabArea.containsMouse ? "#edf0f8" : "#ffffff"
                    border.color: "#dcdcdc"
                    border.width: 1
                    Text {
                        anchors.centerIn: parent
                        text: root.label(tab.modelData)
                        color: root.currentTab === tab.index ? "#ffffff" : "#333333"
                        font.pixelSize: 13 * root.scalefactor
                    }
                    MouseArea {
                        id: tabArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.openTab(tab.index)
                    }
                }
            }
        }

        // ---- common ----
        Column {
            id: commonTab
            objectName: "commonTab"
            visible: root.currentTab === 0
            x: box.x + 30 * root.scalefactor
            y: box.y + 30 * root.scalefactor
            spacing: 8 * root.scalefactor

            Row {
                spacing: 10 * root.scalefactor
                Text {
                    width: 180 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_SYSTEM_SETUP_LANGUAGE")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                C2.ComboBox {
                    id: languageBox
                    objectName: "languageBox"
                    width: 200 * root.scalefactor
                    height: 30 * root.scalefactor
                    font.pixelSize: 12 * root.scalefactor
                    model: root.languages
                    displayText: root.curframeLanguage
                    delegate: C2.ItemDelegate {
                        id: languageEntry
                        required property string modelData
                        objectName: "language_" + languageEntry.modelData
                        width: languageBox.width
                        height: 28 * root.scalefactor
                        font.pixelSize: 12 * root.scalefactor
                        text: root.label(languageEntry.modelData)
                        onClicked: {
                            root.languageKey = languageEntry.modelData
                            root.curframeLanguage = root.label(languageEntry.modelData)
                            setting.slotFQmlsetCommon("frameLanguage", languageEntry.modelData)
                        }
                    }
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                Text {
                    width: 180 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_TEXT_FONT")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                C2.ComboBox {
                    id: fontBox
                    objectName: "fontBox"
                    width: 200 * root.scalefactor
                    height: 30 * root.scalefactor
                    font.pixelSize: 12 * root.scalefactor
                    model: root.fontFamilies
                    displayText: root.shownFont(root.curFrameFont)
                    // A font name is the store's or the system's words, never markup.
                    contentItem: Text {
                        objectName: "fontBoxText"
                        leftPadding: 8 * root.scalefactor
                        rightPadding: fontBox.indicator.width
                        text: fontBox.displayText
                        textFormat: Text.PlainText
                        font: fontBox.font
                        color: "#333333"
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    delegate: C2.ItemDelegate {
                        id: fontEntry
                        required property string modelData
                        objectName: "font_" + fontEntry.modelData
                        width: fontBox.width
                        height: 28 * root.scalefactor
                        font.pixelSize: 12 * root.scalefactor
                        text: root.shownFont(fontEntry.modelData)
                        contentItem: Text {
                            text: fontEntry.text
                            textFormat: Text.PlainText
                            font: fontEntry.font
                            color: "#333333"
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                        onClicked: {
                            root.curFrameFont = fontEntry.modelData
                            setting.slotFQmlsetCommon("frameFont", fontEntry.modelData)
                        }
                    }
                }
                SettingHelpMark {
                    scalefactor: root.scalefactor
                    tip: root.label("ID_SETTINGS_TEXTBOX_ASK")
                    objectName: "textboxHelp"
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                Text {
                    width: 180 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_FONT_SIZE")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                C2.ComboBox {
                    id: fontSizeBox
                    objectName: "fontSizeBox"
                    width: 200 * root.scalefactor
                    height: 30 * root.scalefactor
                    font.pixelSize: 12 * root.scalefactor
                    model: root.fontSizes
                    displayText: root.fontSizeLabel(root.curFrameFontSize)
                    delegate: C2.ItemDelegate {
                        id: sizeEntry
                        required property int modelData
                        objectName: "fontSize_" + sizeEntry.modelData
                        width: fontSizeBox.width
                        height: 28 * root.scalefactor
                        font.pixelSize: 12 * root.scalefactor
                        text: root.fontSizeLabel(sizeEntry.modelData)
                        onClicked: {
                            root.curFrameFontSize = String(sizeEntry.modelData)
                            setting.slotFQmlsetCommon("frameFontSize", String(sizeEntry.modelData))
                        }
                    }
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                Text {
                    width: 180 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_FONT_COLOR")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                SettingSwatches {
                    scalefactor: root.scalefactor
                    name: "fontColor"
                    current: root.curFrameFontColor
                    onPicked: function(colour) {
                        root.curFrameFontColor = colour
                        setting.slotFQmlsetCommon("frameFontColor", colour)
                    }
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                Text {
                    id: penLabel
                    width: 180 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_TEACHING_DEFAULTPEN")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                    MouseArea {
                        id: penLabelArea
                        anchors.fill: parent
                        hoverEnabled: !root.runOnScreen
                    }
                    LmToolTip {
                        objectName: "defaultPenTip"
                        y: penLabel.height
                        scalefactor: root.scalefactor
                        tipText: root.label("ID_TEACHING_DEFAULTPEN_TIP")
                        visible: penLabelArea.containsMouse
                    }
                }
                C2.ComboBox {
                    id: penBox
                    objectName: "defaultPenBox"
                    width: 200 * root.scalefactor
                    height: 30 * root.scalefactor
                    font.pixelSize: 12 * root.scalefactor
                    model: root.teachingPens
                    displayText: root.label(root.curdefaultPen)
                    delegate: C2.ItemDelegate {
                        id: penEntry
                        required property string modelData
                        objectName: "defaultPen_" + penEntry.modelData
                        width: penBox.width
                        height: 28 * root.scalefactor
                        font.pixelSize: 12 * root.scalefactor
                        text: root.label(penEntry.modelData)
                        onClicked: {
                            root.curdefaultPen = penEntry.modelData
                            setting.slotFQmlsetCommon("frameteachDefaultPen", penEntry.modelData)
                        }
                    }
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                SettingToggle {
                    scalefactor: root.scalefactor
                    name: "autoSaveSwitch"
                    words: root.label("ID_SETTING_AUTOSAVE")
                    checked: root.btnAutoClick
                    onToggled: function(on) {
                        root.btnAutoClick = on
                        setting.slotFQmlsetCommon("frameAutoSave", on)
                    }
                }
                Text {
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_SYSTEM_SETUP_MINUTES")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                C2.ComboBox {
                    id: minutesBox
                    objectName: "minutesBox"
                    width: 140 * root.scalefactor
                    height: 30 * root.scalefactor
                    font.pixelSize: 12 * root.scalefactor
                    enabled: root.btnAutoClick
                    model: root.saveMinutes
                    displayText: root.saveTimeLabel(root.curFrameSaveTime)
                    delegate: C2.ItemDelegate {
                        id: minuteEntry
                        required property int modelData
                        objectName: "minutes_" + minuteEntry.modelData
                        width: minutesBox.width
                        height: 28 * root.scalefactor
                        font.pixelSize: 12 * root.scalefactor
                        text: root.saveTimeLabel(minuteEntry.modelData)
                        onClicked: {
                            root.curFrameSaveTime = String(minuteEntry.modelData)
                            setting.slotFQmlsetCommon("frameAutoSaveTime", String(minuteEntry.modelData))
                        }
                    }
                }
            }
            SettingToggle {
                scalefactor: root.scalefactor
                name: "eraseSwitch"
                words: root.label("ID_SYSTEM_SETUP_OPENDELETE")
                checked: root.btnEraseClick
                onToggled: function(on) {
                    root.btnEraseClick = on
                    setting.slotFQmlsetCommon("frameOpenGesture", on)
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                SettingToggle {
                    scalefactor: root.scalefactor
                    name: "areaSwitch"
                    words: root.label("ID_SETTING_AREA")
                    checked: root.btnIdentifyClick
                    onToggled: function(on) {
                        root.btnIdentifyClick = on
                        setting.slotFQmlsetCommon("frameOpenSpotPenWidth", on)
                    }
                }
                SettingHelpMark {
                    scalefactor: root.scalefactor
                    tip: root.label("ID_SETTING_AREA_TOOLTIP")
                    objectName: "areaHelp"
                }
            }
            SettingToggle {
                scalefactor: root.scalefactor
                name: "themeSwitch"
                words: root.label("ID_CUSTOM_THEME")
                checked: root.btnThemeClick
                onToggled: function(on) {
                    root.btnThemeClick = on
                    setting.slotFQmlsetCommon("frameShowTemplateWindow", on)
                }
            }
        }

        // ---- page ----
        Column {
            id: pageTab
            objectName: "pageTab"
            visible: root.currentTab === 1
            x: box.x + 30 * root.scalefactor
            y: box.y + 30 * root.scalefactor
            spacing: 14 * root.scalefactor

            Row {
                spacing: 10 * root.scalefactor
                SettingToggle {
                    scalefactor: root.scalefactor
                    name: "rulerSwitch"
                    words: root.label("ID_SETTING_RULER")
                    checked: root.btnRulerClick
                    onToggled: function(on) {
                        root.btnRulerClick = on
                        setting.slotFQmlsetPage("frameOpenReferSubline", on)
                    }
                }
                SettingHelpMark {
                    scalefactor: root.scalefactor
                    tip: root.label("ID_SETTINGS_RULERLINE_ASK")
                    objectName: "rulerHelp"
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                Text {
                    width: 180 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_SETTING_LINE")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                SettingSwatches {
                    scalefactor: root.scalefactor
                    name: "sublineColor"
                    current: root.frameSublineColor
                    onPicked: function(colour) {
                        root.frameSublineColor = colour
                        setting.slotFQmlsetPage("frameSublineColor", colour)
                    }
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                Text {
                    width: 180 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_SETTING_ROVE")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                Repeater {
                    model: ["ID_TRANSFORMER_SLIDEROVE", "ID_TRANSFORMER_CONTENTROVE"]
                    Rectangle {
                        id: roveButton
                        required property string modelData
                        required property int index
                        readonly property bool active: roveButton.index === 0 ? root.btnPageRoverClick
                                                                              : root.btnContentRoverClick
                        objectName: roveButton.index === 0 ? "roveSlide" : "roveContent"
                        width: 120 * root.scalefactor
                        height: 30 * root.scalefactor
                        radius: 3 * root.scalefactor
                        color: roveButton.active ? "#7ad4b1" : "#ffffff"
                        border.color: "#dcdcdc"
                        Text {
                            anchors.centerIn: parent
                            text: root.label(roveButton.modelData)
                            color: roveButton.active ? "#ffffff" : "#333333"
                            font.pixelSize: 12 * root.scalefactor
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                // Only a switch is a choice.
                                if (roveButton.active)
                                    return
                                root.btnPageRoverClick = roveButton.index === 0
                                root.btnContentRoverClick = roveButton.index === 1
                                setting.slotFQmlsetPage("rovetype", roveButton.modelData)
                            }
                        }
                    }
                }
                SettingHelpMark {
                    scalefactor: root.scalefactor
                    tip: root.label("ID_SETTINGS_ROVER_ASK")
                    objectName: "roverHelp"
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                Text {
                    width: 180 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_SLIDE_BACKGROUND")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                Repeater {
                    model: root.backgroundIds
                    Column {
                        id: backgroundTile
                        required property string modelData
                        required property int index
                        spacing: 4 * root.scalefactor
                        Rectangle {
                            objectName: "background_" + backgroundTile.modelData
                            width: 64 * root.scalefactor
                            height: 40 * root.scalefactor
                            color: root.backgrounds[backgroundTile.index]
                            border.width: root.indexIn(root.backgrounds, root.backgroundcolor) === backgroundTile.index
                                          ? 3 * root.scalefactor : 1
                            border.color: root.indexIn(root.backgrounds, root.backgroundcolor) === backgroundTile.index
                                          ? "#00b266" : "#dcdcdc"
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    root.backgroundcolor = root.backgrounds[backgroundTile.index]
                                    setting.slotFQmlsetPage("frameSlideBackColor", root.backgroundcolor)
                                }
                            }
                        }
                        Text {
                            width: 64 * root.scalefactor
                            horizontalAlignment: Text.AlignHCenter
                            text: root.label(backgroundTile.modelData)
                            font.pixelSize: 11 * root.scalefactor
                            color: "#333333"
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }

        // ---- drawing ----
        Column {
            id: drawTab
            objectName: "drawTab"
            visible: root.currentTab === 2
            x: box.x + 30 * root.scalefactor
            y: box.y + 26 * root.scalefactor
            spacing: 8 * root.scalefactor

            Text {
                text: root.label("ID_SETTING_PEN")
                font.pixelSize: 13 * root.scalefactor
                font.bold: true
                color: "#333333"
            }
            Row {
                spacing: 10 * root.scalefactor
                Text {
                    width: 120 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_SETTING_COLOR")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                SettingSwatches {
                    scalefactor: root.scalefactor
                    name: "penColor"
                    current: root.penColor
                    onPicked: function(colour) {
                        root.penColor = colour
                        root.sendStyle()
                    }
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                Text {
                    width: 120 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_SETTING_LINESTYLE")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                Repeater {
                    model: root.lineStyleIds
                    Rectangle {
                        id: lineTile
                        required property string modelData
                        required property int index
                        objectName: "lineStyle_" + root.lineStyles[lineTile.index]
                        width: 80 * root.scalefactor
                        height: 30 * root.scalefactor
                        color: "#ffffff"
                        border.width: root.nPenLineStyle === root.lineStyles[lineTile.index] ? 2 * root.scalefactor : 1
                        border.color: root.nPenLineStyle === root.lineStyles[lineTile.index] ? "#00b266" : "#dcdcdc"
                        Image {
                            anchors.centerIn: parent
                            width: 64 * root.scalefactor
                            height: 16 * root.scalefactor
                            fillMode: Image.PreserveAspectFit
                            source: root.iconDir + lineTile.modelData + ".png"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                root.nPenLineStyle = root.lineStyles[lineTile.index]
                                root.sendStyle()
                            }
                        }
                    }
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                Text {
                    width: 120 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_SETTING_WIDTH")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                SettingWidthSlider {
                    scalefactor: root.scalefactor
                    name: "penWidthSlider"
                    from: 3
                    to: 30
                    value: root.nPenLineValue
                    onMoved: function(width) {
                        root.nPenLineValue = width
                        root.sendStyle()
                    }
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                Text {
                    text: root.label("ID_SETTING_SHAPE")
                    font.pixelSize: 13 * root.scalefactor
                    font.bold: true
                    color: "#333333"
                }
                SettingHelpMark {
                    scalefactor: root.scalefactor
                    tip: root.label("ID_SETTINGS_SHAPE_ASK")
                    objectName: "shapeHelp"
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                Text {
                    width: 120 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_SETTING_FILLCOLOR")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                SettingSwatches {
                    scalefactor: root.scalefactor
                    name: "fillColor"
                    current: root.fillShapeColor
                    onPicked: function(colour) {
                        root.fillShapeColor = colour
                        root.sendStyle()
                    }
                }
                SettingHelpMark {
                    scalefactor: root.scalefactor
                    tip: root.label("ID_SETTINGS_SHAPE_FILL_ASK")
                    objectName: "fillHelp"
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                Text {
                    width: 120 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_SETTING_BORDERCOLOR")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                SettingSwatches {
                    scalefactor: root.scalefactor
                    name: "borderColor"
                    current: root.borderColor
                    onPicked: function(colour) {
                        root.borderColor = colour
                        root.sendStyle()
                    }
                }
            }
            Row {
                spacing: 6 * root.scalefactor
                Text {
                    width: 124 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_SETTING_BORDERSTYLE")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                Repeater {
                    model: root.borderStyleIds
                    Rectangle {
                        id: borderTile
                        required property string modelData
                        required property int index
                        objectName: "borderStyle_" + borderTile.index
                        width: 64 * root.scalefactor
                        height: 30 * root.scalefactor
                        color: "#ffffff"
                        border.width: root.borderStyle === borderTile.index ? 2 * root.scalefactor : 1
                        border.color: root.borderStyle === borderTile.index ? "#00b266" : "#dcdcdc"
                        Image {
                            anchors.centerIn: parent
                            width: 52 * root.scalefactor
                            height: 14 * root.scalefactor
                            fillMode: Image.PreserveAspectFit
                            visible: borderTile.index < 5
                            source: borderTile.index < 5 ? root.iconDir + borderTile.modelData + ".png" : ""
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: borderTile.index === 5
                            text: root.label("ID_TEXT_NULL")
                            font.pixelSize: 12 * root.scalefactor
                            color: "#333333"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                root.borderStyle = borderTile.index
                                root.sendStyle()
                            }
                        }
                    }
                }
            }
            Row {
                spacing: 10 * root.scalefactor
                Text {
                    width: 120 * root.scalefactor
                    height: 30 * root.scalefactor
                    verticalAlignment: Text.AlignVCenter
                    text: root.label("ID_SETTING_BORDERWIDTH")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                SettingWidthSlider {
                    scalefactor: root.scalefactor
                    name: "borderWidthSlider"
                    from: 1
                    to: 100
                    value: root.borderWidth
                    onMoved: function(width) {
                        root.borderWidth = width
                        root.sendStyle()
                    }
                }
            }
        }

        // ---- shortcut ----
        Row {
            id: shortcutTab
            objectName: "shortcutTab"
            visible: root.currentTab === 3
            x: box.x + 30 * root.scalefactor
            y: box.y + 36 * root.scalefactor
            spacing: 30 * root.scalefactor

            // The board's side key with the tool it starts.
            Item {
                width: 180 * root.scalefactor
                height: 330 * root.scalefactor
                Image {
                    id: keyPicture
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    source: root.iconDir + "ID_SETTING_CUSTOMKEY.png"
                }
                Image {
                    objectName: "keyTool"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 40 * root.scalefactor
                    width: 48 * root.scalefactor
                    height: 48 * root.scalefactor
                    source: root.toolIcon(root.curTool)
                }
                Repeater {
                    model: 5
                    Image {
                        id: tipMark
                        required property int index
                        x: keyPicture.width - 24 * root.scalefactor
                        y: (100 + tipMark.index * 44) * root.scalefactor
                        width: 16 * root.scalefactor
                        height: 16 * root.scalefactor
                        source: root.iconDir + "ID_SETTING_TIP.png"
                    }
                }
            }
            Column {
                spacing: 12 * root.scalefactor
                Text {
                    width: 380 * root.scalefactor
                    wrapMode: Text.Wrap
                    text: root.label("ID_SETTING_CUSTOMKEY_TIP")
                    font.pixelSize: 13 * root.scalefactor
                    color: "#333333"
                }
                Grid {
                    columns: 5
                    spacing: 10 * root.scalefactor
                    Repeater {
                        model: root.tools
                        RectangleEx {
                            id: toolTile
                            required property string modelData
                            objectName: "tool_" + toolTile.modelData
                            readonly property bool usable: toolTile.modelData !== "ID_TOOL_CLOCK_TIMER"
                                                           || root.isClockInstall
                            width: 64 * root.scalefactor
                            height: 64 * root.scalefactor
                            borderwidthMin: 1
                            borderwidthMax: 2 * root.scalefactor
                            // The element keeps a checked flag written from here
                            // without telling bindings: the looks follow `current`.
                            readonly property bool current: root.curTool === toolTile.modelData
                            checkedFlag: toolTile.current
                            enabled: toolTile.usable
                            Rectangle {
                                anchors.fill: parent
                                radius: 4 * root.scalefactor
                                color: "#ffffff"
                                border.width: Math.max(1, toolTile.borderwidth)
                                border.color: toolTile.current || toolTile.hoverFlag ? "#00b266" : "#dcdcdc"
                                opacity: toolTile.usable ? 1 : 0.4
                                Image {
                                    anchors.centerIn: parent
                                    width: 40 * root.scalefactor
                                    height: 40 * root.scalefactor
                                    source: root.toolIcon(toolTile.modelData)
                                }
                                Image {
                                    objectName: "selectedMark_" + toolTile.modelData
                                    anchors.right: parent.right
                                    anchors.bottom: parent.bottom
                                    width: 16 * root.scalefactor
                                    height: 16 * root.scalefactor
                                    visible: toolTile.current
                                    source: "qrc:/Bin/Environment/images/qml/ID_CUSTOM_SELECT.png"
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: toolTile.usable
                                onClicked: {
                                    root.curTool = toolTile.modelData
                                    setting.slotFQmlsetShortcut("ID_SYSTEM_SETUP_K1", toolTile.modelData)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // Reset, OK and Cancel.
    Item {
        id: buttons
        y: root.height - 56 * root.scalefactor
        width: root.width
        height: 56 * root.scalefactor

        SettingButton {
            objectName: "resetButton"
            y: 12 * root.scalefactor
            scalefactor: root.scalefactor
            x: 26 * root.scalefactor
            words: root.label("ID_RESET_SETTINGS")
            onClicked: {
                setting.slotFQmlClickedReset()
                resetNotice.visible = true
                resetTimer.restart()
            }
        }
        SettingButton {
            objectName: "okButton"
            y: 12 * root.scalefactor
            scalefactor: root.scalefactor
            x: root.width - 2 * (100 + 16) * root.scalefactor - 10 * root.scalefactor
            words: root.label("ID_SETTING_OKBUTTOM")
            fill: "#00b266"
            hoverFill: "#009e5b"
            textColour: "#ffffff"
            onClicked: setting.slotFQmlClickedOK()
        }
        SettingButton {
            objectName: "cancelButton"
            y: 12 * root.scalefactor
            scalefactor: root.scalefactor
            x: root.width - (100 + 26) * root.scalefactor
            words: root.label("ID_SETTING_CANCELBUTTON")
            onClicked: setting.slotFQmlClickedCancel()
        }
    }

    // The notice after a reset, gone after a second.
    Rectangle {
        id: resetNotice
        objectName: "resetNotice"
        anchors.fill: parent
        color: "transparent"
        visible: false
        z: 50
        Rectangle {
            anchors.fill: parent
            color: "#000000"
            opacity: 0.6
            radius: root.radius
        }
        Text {
            anchors.centerIn: parent
            text: root.label("ID_SETTING_OK")
            color: "#ffffff"
            font.pixelSize: 16 * root.scalefactor
        }
        MouseArea {
            anchors.fill: parent
        }
    }
    Timer {
        id: resetTimer
        interval: 1000
        onTriggered: resetNotice.visible = false
    }
}
