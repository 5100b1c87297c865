<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>LmShapeSelectWidget</name>
        <message>
            <source>ID_BASIC_2D_SEGMENT</source>
            <translation>Line</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_SEGMENT_WITH1ARROW</source>
            <translation>Arrow line</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_SEGMENT_WITH2ARROW</source>
            <translation>Double arrow line</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_ELLIPSE</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalTrilateral</source>
            <translation>Equilateral triangle</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_TRIANGLE</source>
            <translation>Triangle</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_RECTANGLE</source>
            <translation>Rectangle</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_RHOMBUS</source>
            <translation>Rhombus</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_TRAPEZOID</source>
            <translation>Trapezoid</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_PARALLELOGRAM</source>
            <translation>Parallelogram</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalPentagon</source>
            <translation>Pentagon</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalHexagon</source>
            <translation>Hexagon</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalHeptagon</source>
            <translation>Heptagon</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalOctagon</source>
            <translation>Octagon</translation>
        </message>
        <message>
            <source>ID_ITEM_PENTACLE</source>
            <translation>Star</translation>
        </message>
        <message>
            <source>ID_ITEM_HEART</source>
            <translation>Heart</translation>
        </message>
        <message>
            <source>ID_ITEM_FLAG</source>
            <translation>Flag</translation>
        </message>
        <message>
            <source>ID_ITEM_DIALOG1</source>
            <translation>Speech bubble</translation>
        </message>
        <message>
            <source>ID_ITEM_DIALOG2</source>
            <translation>Thought bubble</translation>
        </message>
        <message>
            <source>ID_ITEM_SINGLE_ARROW</source>
            <translation>Arrow</translation>
        </message>
        <message>
            <source>ID_ITEM_DOUBLE_ARROW</source>
            <translation>Double arrow</translation>
        </message>
        <message>
            <source>ID_ITEM_BIG_BRACKET</source>
            <translation>Brace</translation>
        </message>
        <message>
            <source>ID_ITEM_MIDDLE_BRACKET</source>
            <translation>Square bracket</translation>
        </message>
        <message>
            <source>ID_ITEM_ADD</source>
            <translation>Plus</translation>
        </message>
        <message>
            <source>ID_ITEM_SUB</source>
            <translation>Minus</translation>
        </message>
        <message>
            <source>ID_ITEM_MULTYPLY</source>
            <translation>Times</translation>
        </message>
        <message>
            <source>ID_ITEM_EXCEPT</source>
            <translation>Divide</translation>
        </message>
        <message>
            <source>ID_ITEM_EQUAL</source>
            <translation>Equals</translation>
        </message>
        <message>
            <source>ID_ITEM_NO_EQUAL</source>
            <translation>Not equal</translation>
        </message>
        <message>
            <source>ID_ITEM_RIGHT</source>
            <translation>Tick</translation>
        </message>
        <message>
            <source>ID_ITEM_WRONG</source>
            <translation>Cross</translation>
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
        <name>MainMenuHelps</name>
        <message>
            <source>ID_SOFTWARE_ABOUT</source>
            <translation>About</translation>
        </message>
        <message>
            <source>ID_SOFTWARE_UPDATENOW</source>
            <translation>Update now</translation>
        </message>
        <message>
            <source>ID_SOFTWARE_UPDATING</source>
            <translation>Updating…</translation>
        </message>
        <message>
            <source>ID_SOFTWARE_EXISTING</source>
            <translation>Updater already running</translation>
        </message>
        <message>
            <source>ID_NETWORK_CONNECT_ERROR_MESS</source>
            <translation>Cannot reach the update server. Check the network connection.</translation>
        </message>
        <message>
            <source>ID_SOFTWARE_FINDNEWVERSION</source>
            <translation>New version found: </translation>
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
        <message>
            <source>ID_FILE_SHARE</source>
            <translation>Share</translation>
        </message>
        <message>
            <source>ID_FILE_SHARE_Scan_Code</source>
            <translation>Scan the code with a phone to open the lesson</translation>
        </message>
        <message>
            <source>ID_FILE_SHARE_CODE_CLICK</source>
            <translation>Click the code to enlarge it</translation>
        </message>
        <message>
            <source>ID_NetWork_Connect_Error</source>
            <translation>Network connection failed, please try again</translation>
        </message>
        <message>
            <source>ID_FILE_SHARE_Gen</source>
            <translation>Generating</translation>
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
        <name>lmuniversaltool</name>
        <message>
            <source>ID_TOOL_4545TRIANGLE</source>
            <translation>45° set square</translation>
        </message>
        <message>
            <source>ID_TOOL_3060TRIANGLE</source>
            <translation>30° set square</translation>
        </message>
        <message>
            <source>ID_TOOL_RULER</source>
            <translation>Ruler</translation>
        </message>
        <message>
            <source>ID_TOOL_PROTRACTOR</source>
            <translation>Protractor</translation>
        </message>
        <message>
            <source>ID_TOOL_COMPASS</source>
            <translation>Compass</translation>
        </message>
        <message>
            <source>ID_TOOL_CLOCK_TIMER</source>
            <translation>Timer</translation>
        </message>
        <message>
            <source>ID_TOOL_SCREENCAPTURER</source>
            <translation>Screenshot</translation>
        </message>
        <message>
            <source>ID_TOOL_CURTAIN</source>
            <translation>Curtain</translation>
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
        <name>shapeWidget</name>
        <message>
            <source>ID_MATH_2D_SHAPE_ALL</source>
            <translation>All</translation>
        </message>
        <message>
            <source>ID_MATH_2D_SHAPE_SEGMENT</source>
            <translation>Lines</translation>
        </message>
        <message>
            <source>ID_MATH_2D_SHAPE_CIRCLE</source>
            <translation>Circles</translation>
        </message>
        <message>
            <source>ID_MATH_2D_SHAPE_TRIANGLE</source>
            <translation>Triangles</translation>
        </message>
        <message>
            <source>ID_MATH_2D_SHAPE_QUADRANGLE</source>
            <translation>Quadrangles</translation>
        </message>
        <message>
            <source>ID_MATH_2D_SHAPE_POLYGON</source>
            <translation>Polygons</translation>
        </message>
        <message>
            <source>ID_MATH_2D_SHAPE_SPECIAL</source>
            <translation>Special</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_SEGMENT</source>
            <translation>Line</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_SEGMENT_WITH1ARROW</source>
            <translation>Arrow line</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_SEGMENT_WITH2ARROW</source>
            <translation>Double arrow line</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_ELLIPSE</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalTrilateral</source>
            <translation>Equilateral triangle</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_TRIANGLE</source>
            <translation>Triangle</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_RECTANGLE</source>
            <translation>Rectangle</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_RHOMBUS</source>
            <translation>Rhombus</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_TRAPEZOID</source>
            <translation>Trapezoid</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_PARALLELOGRAM</source>
            <translation>Parallelogram</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalPentagon</source>
            <translation>Pentagon</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalHexagon</source>
            <translation>Hexagon</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalHeptagon</source>
            <translation>Heptagon</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalOctagon</source>
            <translation>Octagon</translation>
        </message>
        <message>
            <source>ID_ITEM_PENTACLE</source>
            <translation>Star</translation>
        </message>
        <message>
            <source>ID_ITEM_HEART</source>
            <translation>Heart</translation>
        </message>
        <message>
            <source>ID_ITEM_FLAG</source>
            <translation>Flag</translation>
        </message>
        <message>
            <source>ID_ITEM_DIALOG1</source>
            <translation>Speech bubble</translation>
        </message>
        <message>
            <source>ID_ITEM_DIALOG2</source>
            <translation>Thought bubble</translation>
        </message>
        <message>
            <source>ID_ITEM_SINGLE_ARROW</source>
            <translation>Arrow</translation>
        </message>
        <message>
            <source>ID_ITEM_DOUBLE_ARROW</source>
            <translation>Double arrow</translation>
        </message>
        <message>
            <source>ID_ITEM_BIG_BRACKET</source>
            <translation>Brace</translation>
        </message>
        <message>
            <source>ID_ITEM_MIDDLE_BRACKET</source>
            <translation>Square bracket</translation>
        </message>
        <message>
            <source>ID_ITEM_ADD</source>
            <translation>Plus</translation>
        </message>
        <message>
            <source>ID_ITEM_SUB</source>
            <translation>Minus</translation>
        </message>
        <message>
            <source>ID_ITEM_MULTYPLY</source>
            <translation>Times</translation>
        </message>
        <message>
            <source>ID_ITEM_EXCEPT</source>
            <translation>Divide</translation>
        </message>
        <message>
            <source>ID_ITEM_EQUAL</source>
            <translation>Equals</translation>
        </message>
        <message>
            <source>ID_ITEM_NO_EQUAL</source>
            <translation>Not equal</translation>
        </message>
        <message>
            <source>ID_ITEM_RIGHT</source>
            <translation>Tick</translation>
        </message>
        <message>
            <source>ID_ITEM_WRONG</source>
            <translation>Cross</translation>
        </message>
    </context>
    <context>
        <name>NewFunctionWidget</name>
        <message>
            <source>新功能介绍</source>
            <translation>What's new</translation>
        </message>
    </context>
    <context>
        <name>UserFeedBack</name>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK</source>
            <translation>Feedback</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_TEXT</source>
            <translation>Tell us what you think of the software (up to 300 characters)</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK_SUBMIT</source>
            <translation>Submit</translation>
        </message>
    </context>
    <context>
        <name>UserFeedbackWidget</name>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK</source>
            <translation>Feedback</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_TEXT</source>
            <translation>Tell us what you think of the software (up to 300 characters)</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK_Contactinfo</source>
            <translation>Your QQ number, mobile number or e-mail (optional)</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK_SUBMIT</source>
            <translation>Submit</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK_NOTEXT</source>
            <translation>Please write your feedback first</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK_ErrContactinfo</source>
            <translation>Please enter a valid QQ number, mobile number or e-mail</translation>
        </message>
        <message>
            <source>ID_NetWork_Connect_Error</source>
            <translation>Network connection failed, please try again</translation>
        </message>
        <message>
            <source>ID_FEEDBACK_INTERFACE_FAILED</source>
            <translation>The feedback service refused the request</translation>
        </message>
    </context>
    <context>
        <name>userfeedbackWarnWidget</name>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK_SUCCESS</source>
            <translation>Thank you! Your feedback has been sent.</translation>
        </message>
    </context>
    <context>
        <name>LmFileMenu</name>
        <message>
            <source>ID_SYSTEM_EXIT</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>ID_CUSTOMIZE_CONFIGURATION_INTERFACE</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <source>ID_TOOL_OPEN_FILE</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>IDR_LM_FILE_IMPORT</source>
            <translation>Import images</translation>
        </message>
        <message>
            <source>ID_MODE_PREPARE</source>
            <translation>Prepare</translation>
        </message>
        <message>
            <source>ID_TOOL_MINIMALITY</source>
            <translation>Minimise</translation>
        </message>
        <message>
            <source>IDR_LM_FILE_EXPORT</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>ID_LM_FILE_SAVEAS</source>
            <translation>Save as</translation>
        </message>
        <message>
            <source>ID_SUBJECT_NAMES</source>
            <translation>Subject: </translation>
        </message>
        <message>
            <source>ID_LM_FILE_NEW</source>
            <translation>New</translation>
        </message>
        <message>
            <source>ID_LM_FILE_SAVE</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>ID_EXPORT_IMAGES</source>
            <translation>Pages as images</translation>
        </message>
        <message>
            <source>ID_EXPORT_PDF</source>
            <translation>Pages as PDF</translation>
        </message>
        <message>
            <source>ID_SUBJECT_SCIENCE</source>
            <translation>Science</translation>
        </message>
    </context>
    <context>
        <name>TitleWidget</name>
        <message>
            <source>ID_LM_FILE_NEW</source>
            <translation>New</translation>
        </message>
        <message>
            <source>ID_LM_FILE_OPEN</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>IDR_LM_FILE_IMPORT</source>
            <translation>Import images</translation>
        </message>
        <message>
            <source>ID_LM_FILE_SAVE</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>ID_LM_FILE_SAVEAS</source>
            <translation>Save as</translation>
        </message>
        <message>
            <source>IDR_SETUP</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <source>ID_SYSTEM_EXIT</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>ID_ITEM_STROKE_SELECT</source>
            <translation>Select</translation>
        </message>
        <message>
            <source>ID_LM_EDIT_UNDO</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>ID_LM_EDIT_REDO1</source>
            <translation>Redo</translation>
        </message>
        <message>
            <source>ID_LM_ITEM_EDIT_CUT</source>
            <translation>Cut</translation>
        </message>
        <message>
            <source>ID_LM_ITEM_EDIT_COPY</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>ID_LM_ITEM_EDIT_PASTE</source>
            <translation>Paste</translation>
        </message>
        <message>
            <source>ID_LM_ITEM_EDIT_DELETE</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>ID_ITEMS_SELETE_ALL</source>
            <translation>Select all</translation>
        </message>
        <message>
            <source>ID_ITEM_DELETE_ALL</source>
            <translation>Delete all</translation>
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
            <translation>Freehand shape</translation>
        </message>
        <message>
            <source>ID_ITEM_STROKE_FLUORESCENT</source>
            <translation>Highlighter</translation>
        </message>
        <message>
            <source>ID_ITEM_STROKE_BRUSH</source>
            <translation>Brush</translation>
        </message>
        <message>
            <source>ID_ITEM_STROKE_TEXTURE</source>
            <translation>Texture pen</translation>
        </message>
        <message>
            <source>ID_ITEM_STROKE_PAI</source>
            <translation>Pen</translation>
        </message>
        <message>
            <source>ID_ITEM_STROKE_STAMP</source>
            <translation>Stamp</translation>
        </message>
        <message>
            <source>ID_ITEM_DELETE_PIXEL</source>
            <translation>Area eraser</translation>
        </message>
        <message>
            <source>ID_ITEM_DELETE_STROKES</source>
            <translation>Stroke eraser</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK</source>
            <translation>Feedback</translation>
        </message>
        <message>
            <source>ID_SOFTWARE_HELP_MANUAL</source>
            <translation>User manual</translation>
        </message>
        <message>
            <source>ID_SOFTWARE_ABOUT</source>
            <translation>About</translation>
        </message>
        <message>
            <source>ID_MENUTITLE_File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>ID_MENUTITLE_Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>ID_MENUTITLE_Draw</source>
            <translation>Draw</translation>
        </message>
        <message>
            <source>ID_MENUTITLE_Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>ID_LM_FILE_NEW_NAME</source>
            <translation>Unnamed</translation>
        </message>
    </context>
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
            <translation>Pick the tool the board's side key starts.</translation>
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
    <context>
        <name>DefineMenuWidget</name>
        <message>
            <source>ID_RESOURCE_MOVIE</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>ID_RESOURCE_AUDIO</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>ID_RESOURCE_PICTURE</source>
            <translation>Picture</translation>
        </message>
        <message>
            <source>ID_RESOURCE_FILE</source>
            <translation>Document</translation>
        </message>
    </context>
    <context>
        <name>LmMindmapWidget</name>
        <message>
            <source>ID_MINDMAP_LOGIC</source>
            <translation>Logic tree</translation>
        </message>
        <message>
            <source>ID_MINDMAP_ORGANIZATION</source>
            <translation>Org chart</translation>
        </message>
        <message>
            <source>ID_MINDMAP_FISHGRAPH</source>
            <translation>Fishbone</translation>
        </message>
    </context>
    <context>
        <name>LmprepareFunctionToolbar</name>
        <message>
            <source>ID_USER_LOGIN</source>
            <translation>Sign in</translation>
        </message>
    </context>
    <context>
        <name>LoginDrop</name>
        <message>
            <source>ID_LOGIN_PERSON_CENTER</source>
            <translation>My account</translation>
        </message>
        <message>
            <source>ID_LOGIN_EXIT</source>
            <translation>Sign out</translation>
        </message>
    </context>
    <context>
        <name>functiontool</name>
        <message>
            <source>ID_LM_FILE_OPEN</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>ID_LM_FILE_SAVE</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>ID_LM_EDIT_UNDO</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>ID_LM_EDIT_REDO1</source>
            <translation>Redo</translation>
        </message>
        <message>
            <source>ID_ITEM_STROKE_SELECT</source>
            <translation>Select</translation>
        </message>
        <message>
            <source>ID_ITEM_TEXT_KEYBOARD</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>IDR_MENU_SHAPE</source>
            <translation>Shapes</translation>
        </message>
        <message>
            <source>ID_RESOURCE_COMPUTER</source>
            <translation>Insert</translation>
        </message>
        <message>
            <source>ID_ITEM_ACTIVITY</source>
            <translation>Activity</translation>
        </message>
        <message>
            <source>ID_ITEM_MINDMAP</source>
            <translation>Mind map</translation>
        </message>
        <message>
            <source>ID_TOOLS</source>
            <translation>Tools</translation>
        </message>
        <message>
            <source>ID_USER_LOGIN</source>
            <translation>Sign in</translation>
        </message>
    </context>
</TS>
