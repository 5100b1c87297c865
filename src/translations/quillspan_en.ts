<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
</TS>
