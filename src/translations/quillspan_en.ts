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
    <name>NewFunctionWidget</name>
    <message>
        <source>新功能介绍</source>
        <translation>What&apos;s new</translation>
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
    <name>userfeedbackWarnWidget</name>
    <message>
        <source>ID_SYSTEM_HELP_FEEDBACK_SUCCESS</source>
        <translation>Thank you! Your feedback has been sent.</translation>
    </message>
</context>
</TS>
