<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>LmCustomSettingWidget</name>
    <message>
        <source>ID_SYSTEM_SETUP_CHINESE</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_ENGLISH</source>
        <translation>English</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_MN</source>
        <translation>Mongolian</translation>
    </message>
</context>
<context>
    <name>LmThumbnailPanel</name>
    <message>
        <source>ID_LM_SLIDER_NEW_PAGE</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>ID_SLIDE_COPY</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>ID_SLIDE_CUT</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>ID_SLIDE_PASTE</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>ID_SLIDE_DELETE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ID_SLIDE_UP</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>ID_SLIDE_TOP</source>
        <translation>Move to top</translation>
    </message>
    <message>
        <source>ID_SLIDE_DOWN</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>ID_SLIDE_BOTTOM</source>
        <translation>Move to bottom</translation>
    </message>
    <message>
        <source>ID_SLIDE_FILE_NEW</source>
        <translation>New page</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>ID_FILE_SAVING</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>ID_FILE_OPENING</source>
        <translation>Opening…</translation>
    </message>
    <message>
        <source>ID_FILE_DOWNLOADING</source>
        <translation>Downloading…</translation>
    </message>
    <message>
        <source>ID_FILE_UPLOAD_TO_CLOUD</source>
        <translation>Uploading…</translation>
    </message>
    <message>
        <source>ID_LM_FILE_EXPORTING</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <source>ID_LM_IMAGE_EXPORTING</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <source>ID_LM_DOC_EXPORTING</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <source>ID_SETTING_SCALE</source>
        <translation>Proportion</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_SLIDE_TIP</source>
        <translation>Change the page proportion</translation>
    </message>
    <message>
        <source>ID_SETTING_OKBUTTOM</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ID_SETTING_CANCELBUTTON</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ID_PAGE_DISPLAY_SCALE</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>ID_PAGE_SELF_ADAPT</source>
        <translation>Fit page</translation>
    </message>
    <message>
        <source>ID_BOTTOM_PAGE_NUMBER</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>ID_MODE_TEACHING</source>
        <translation>Teach</translation>
    </message>
    <message>
        <source>ID_CONTENT_CHANGE</source>
        <translation>Fit the content to the new page</translation>
    </message>
    <message>
        <source>ID_CONTENT_UNCHANGE</source>
        <translation>Keep the content as it is</translation>
    </message>
    <message>
        <source>ID_SLIDE_PAGE_SCALE</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>ID_SLIDE_TRANSFORMER_ROVE</source>
        <translation>Roam the page</translation>
    </message>
    <message>
        <source>ID_MODE_TEACHING_SELECT_PAGE</source>
        <translation>Choose the page to start from</translation>
    </message>
    <message>
        <source>ID_CLOSED_TITLEBAR</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WidgetThumbnail</name>
    <message>
        <source>ID_SLIDE_FILE_NEW</source>
        <translation>New page</translation>
    </message>
</context>
<context>
    <name>playMenu</name>
    <message>
        <source>ID_MODE_TEACHING_FIRST_PAGE</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>ID_MODE_TEACHING_CURRENT_PAGE</source>
        <translation>This page</translation>
    </message>
</context>
<context>
    <name>settingqml</name>
    <message>
        <source>ID_SETTING_PREFERENCES</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>ID_SETTING_COMMON</source>
        <translation>General</translation>
    </message>
    <message>
        <source>ID_SETTING_PAGE</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>ID_SETTING_DRAW</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>ID_SETTING_SHORTCUT</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_CHINESE</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_ENGLISH</source>
        <translation>English</translation>
    </message>
    <message>
        <source>ID_TEXT_FONT</source>
        <translation>Text box font</translation>
    </message>
    <message>
        <source>ID_FONT_SIZE</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>ID_FONT_COLOR</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>ID_TEACHING_DEFAULTPEN</source>
        <translation>Default teaching pen</translation>
    </message>
    <message>
        <source>ID_SETTING_AUTOSAVE</source>
        <translation>Save automatically</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_MINUTES</source>
        <translation>Save every</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_OPENDELETE</source>
        <translation>Erase with the palm</translation>
    </message>
    <message>
        <source>ID_SETTING_AREA</source>
        <translation>Region recognition</translation>
    </message>
    <message>
        <source>ID_CUSTOM_THEME</source>
        <translation>Show templates for a new lesson</translation>
    </message>
    <message>
        <source>ID_SETTING_RULER</source>
        <translation>Reference lines</translation>
    </message>
    <message>
        <source>ID_SETTING_LINE</source>
        <translation>Reference line colour</translation>
    </message>
    <message>
        <source>ID_SETTING_ROVE</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>ID_TRANSFORMER_SLIDEROVE</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>ID_TRANSFORMER_CONTENTROVE</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>ID_SLIDE_BACKGROUND</source>
        <translation>Page background</translation>
    </message>
    <message>
        <source>ID_PAGE_WHITE</source>
        <translation>White</translation>
    </message>
    <message>
        <source>ID_PAGE_BLACK</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>ID_PAGE_GREEN</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>ID_PAGE_DARK</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>ID_SETTING_PEN</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>ID_SETTING_SHAPE</source>
        <translation>Shapes</translation>
    </message>
    <message>
        <source>ID_SETTING_COLOR</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>ID_SETTING_LINESTYLE</source>
        <translation>Line style</translation>
    </message>
    <message>
        <source>ID_SETTING_WIDTH</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>ID_SETTING_FILLCOLOR</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>ID_SETTING_BORDERCOLOR</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>ID_SETTING_BORDERSTYLE</source>
        <translation>Border style</translation>
    </message>
    <message>
        <source>ID_SETTING_BORDERWIDTH</source>
        <translation>Border width</translation>
    </message>
    <message>
        <source>ID_LAB_BOEDER_SHILINE</source>
        <translation>Solid line</translation>
    </message>
    <message>
        <source>ID_LAB_BORDER_XULINE</source>
        <translation>Dashed line</translation>
    </message>
    <message>
        <source>ID_LAB_BOEDER_ONE</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>ID_LAB_BOEDER_TWO</source>
        <translation>Long dashes</translation>
    </message>
    <message>
        <source>ID_LAB_BOEDER_THREE</source>
        <translation>Dashes</translation>
    </message>
    <message>
        <source>ID_LAB_BOEDER_FOUR</source>
        <translation>Dots</translation>
    </message>
    <message>
        <source>ID_LAB_BOEDER_FIVE</source>
        <translation>Dash and dot</translation>
    </message>
    <message>
        <source>ID_TEXT_NULL</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ID_SETTING_CUSTOMKEY_TIP</source>
        <translation>Pick the tool the board&apos;s side key starts.</translation>
    </message>
    <message>
        <source>ID_RESET_SETTINGS</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>ID_SETTING_OKBUTTOM</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ID_SETTING_CANCELBUTTON</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ID_SETTING_OK</source>
        <translation>Settings restored</translation>
    </message>
    <message>
        <source>ID_SETTINGS_TEXTBOX_ASK</source>
        <translation>The font of new text boxes</translation>
    </message>
    <message>
        <source>ID_SETTING_AREA_TOOLTIP</source>
        <translation>Writing with a broad object erases where it touches</translation>
    </message>
    <message>
        <source>ID_SETTINGS_RULERLINE_ASK</source>
        <translation>Lines on the page that help to align items</translation>
    </message>
    <message>
        <source>ID_SETTINGS_ROVER_ASK</source>
        <translation>What moves while roaming: the whole page or its content</translation>
    </message>
    <message>
        <source>ID_SETTINGS_SHAPE_ASK</source>
        <translation>The look of new shapes</translation>
    </message>
    <message>
        <source>ID_SETTINGS_SHAPE_FILL_ASK</source>
        <translation>The colour inside new shapes</translation>
    </message>
    <message>
        <source>ID_TEACHING_DEFAULTPEN_TIP</source>
        <translation>The pen in hand when a lesson starts</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_SMOOTH</source>
        <translation>Smooth pen</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_CHALK</source>
        <translation>Chalk</translation>
    </message>
    <message>
        <source>ID_ITEM_GEOMETRY_FREEHAND</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_BRUSH</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_FLUORESCENT</source>
        <translation>Highlighter</translation>
    </message>
    <message>
        <source>ID_TOOL_CLOCK_TIMER</source>
        <translation>Clock timer</translation>
    </message>
    <message>
        <source>ID_TOOL_CURTAIN</source>
        <translation>Curtain</translation>
    </message>
    <message>
        <source>ID_TOOL_SCREENCAPTURER</source>
        <translation>Screen capture</translation>
    </message>
    <message>
        <source>ID_TOOL_PROTRACTOR</source>
        <translation>Protractor</translation>
    </message>
    <message>
        <source>ID_TOOL_COMPASS</source>
        <translation>Compasses</translation>
    </message>
    <message>
        <source>ID_TOOL_RULER</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>ID_TOOL_3060TRIANGLE</source>
        <translation>30-60 set square</translation>
    </message>
    <message>
        <source>ID_TOOL_4545TRIANGLE</source>
        <translation>45 set square</translation>
    </message>
    <message>
        <source>ID_TOOL_Recwise</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>ID_FONTSIZE_VALUE16</source>
        <translation>16 px</translation>
    </message>
    <message>
        <source>ID_FONTSIZE_VALUE18</source>
        <translation>18 px</translation>
    </message>
    <message>
        <source>ID_FONTSIZE_VALUE20</source>
        <translation>20 px</translation>
    </message>
    <message>
        <source>ID_FONTSIZE_VALUE22</source>
        <translation>22 px</translation>
    </message>
    <message>
        <source>ID_FONTSIZE_VALUE24</source>
        <translation>24 px</translation>
    </message>
    <message>
        <source>ID_FONTSIZE_VALUE26</source>
        <translation>26 px</translation>
    </message>
    <message>
        <source>ID_FONTSIZE_VALUE30</source>
        <translation>30 px</translation>
    </message>
    <message>
        <source>ID_FONTSIZE_VALUE36</source>
        <translation>36 px</translation>
    </message>
    <message>
        <source>ID_FONTSIZE_VALUE48</source>
        <translation>48 px</translation>
    </message>
    <message>
        <source>ID_FONTSIZE_VALUE60</source>
        <translation>60 px</translation>
    </message>
    <message>
        <source>ID_FONTSIZE_VALUE72</source>
        <translation>72 px</translation>
    </message>
    <message>
        <source>ID_FONTSIZE_VALUE80</source>
        <translation>80 px</translation>
    </message>
    <message>
        <source>ID_FONTSIZE_VALUE88</source>
        <translation>88 px</translation>
    </message>
    <message>
        <source>ID_FONTSIZE_VALUE96</source>
        <translation>96 px</translation>
    </message>
    <message>
        <source>ID_SETTING_FIVEMINUTE</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>ID_SETTING_TENMINUTE</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>ID_SETTING_FIFTEENMINUTE</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>ID_SETTING_THIRTYMINUTE</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>ID_SETTING_FORTYFIVEMINUTE</source>
        <translation>45 minutes</translation>
    </message>
    <message>
        <source>ID_SETTING_SIXTYMINUTE</source>
        <translation>60 minutes</translation>
    </message>
    <message>
        <source>ID_SETTING_NITYMINUTE</source>
        <translation>90 minutes</translation>
    </message>
</context>
</TS>
