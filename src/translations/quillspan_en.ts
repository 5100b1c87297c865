<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
</TS>
