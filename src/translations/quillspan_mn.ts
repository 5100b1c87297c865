<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mn" sourcelanguage="en">
<context>
    <name>LmFileMenu</name>
    <message>
        <source>ID_SYSTEM_EXIT</source>
        <translation>Гарах</translation>
    </message>
    <message>
        <source>ID_CUSTOMIZE_CONFIGURATION_INTERFACE</source>
        <translation>Тохиргоо</translation>
    </message>
    <message>
        <source>ID_TOOL_OPEN_FILE</source>
        <translation>Нээх</translation>
    </message>
    <message>
        <source>IDR_LM_FILE_IMPORT</source>
        <translation>Зураг оруулах</translation>
    </message>
    <message>
        <source>ID_MODE_PREPARE</source>
        <translation>Бэлтгэл</translation>
    </message>
    <message>
        <source>ID_TOOL_MINIMALITY</source>
        <translation>Жижигрүүлэх</translation>
    </message>
    <message>
        <source>IDR_LM_FILE_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>ID_LM_FILE_SAVEAS</source>
        <translation>Өөрөөр хадгалах</translation>
    </message>
    <message>
        <source>ID_SUBJECT_NAMES</source>
        <translation>Хичээл: </translation>
    </message>
    <message>
        <source>ID_LM_FILE_NEW</source>
        <translation>Шинэ</translation>
    </message>
    <message>
        <source>ID_LM_FILE_SAVE</source>
        <translation>Хадгалах</translation>
    </message>
    <message>
        <source>ID_EXPORT_IMAGES</source>
        <translation>Хуудсыг зураг болгох</translation>
    </message>
    <message>
        <source>ID_EXPORT_PDF</source>
        <translation>Хуудсыг PDF болгох</translation>
    </message>
    <message>
        <source>ID_SUBJECT_SCIENCE</source>
        <translation>Байгалийн ухаан</translation>
    </message>
</context>
<context>
    <name>LmThumbnailPanel</name>
    <message>
        <source>ID_LM_SLIDER_NEW_PAGE</source>
        <translation>Шинэ хуудас</translation>
    </message>
    <message>
        <source>ID_SLIDE_COPY</source>
        <translation>Хуулах</translation>
    </message>
    <message>
        <source>ID_SLIDE_CUT</source>
        <translation>Хайчлах</translation>
    </message>
    <message>
        <source>ID_SLIDE_PASTE</source>
        <translation>Буулгах</translation>
    </message>
    <message>
        <source>ID_SLIDE_DELETE</source>
        <translation>Устгах</translation>
    </message>
    <message>
        <source>ID_SLIDE_UP</source>
        <translation>Дээш зөөх</translation>
    </message>
    <message>
        <source>ID_SLIDE_TOP</source>
        <translation>Эхэнд зөөх</translation>
    </message>
    <message>
        <source>ID_SLIDE_DOWN</source>
        <translation>Доош зөөх</translation>
    </message>
    <message>
        <source>ID_SLIDE_BOTTOM</source>
        <translation>Төгсгөлд зөөх</translation>
    </message>
    <message>
        <source>ID_SLIDE_FILE_NEW</source>
        <translation>Шинэ хуудас</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>ID_FILE_SAVING</source>
        <translation>Хадгалж байна…</translation>
    </message>
    <message>
        <source>ID_FILE_OPENING</source>
        <translation>Нээж байна…</translation>
    </message>
    <message>
        <source>ID_FILE_DOWNLOADING</source>
        <translation>Татаж байна…</translation>
    </message>
    <message>
        <source>ID_FILE_UPLOAD_TO_CLOUD</source>
        <translation>Байршуулж байна…</translation>
    </message>
    <message>
        <source>ID_LM_FILE_EXPORTING</source>
        <translation>Экспортлож байна…</translation>
    </message>
    <message>
        <source>ID_LM_IMAGE_EXPORTING</source>
        <translation>Экспортлож байна…</translation>
    </message>
    <message>
        <source>ID_LM_DOC_EXPORTING</source>
        <translation>Экспортлож байна…</translation>
    </message>
    <message>
        <source>ID_SETTING_SCALE</source>
        <translation>Харьцаа</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_SLIDE_TIP</source>
        <translation>Хуудасны харьцааг өөрчлөх</translation>
    </message>
    <message>
        <source>ID_SETTING_OKBUTTOM</source>
        <translation>За</translation>
    </message>
    <message>
        <source>ID_SETTING_CANCELBUTTON</source>
        <translation>Болих</translation>
    </message>
    <message>
        <source>ID_PAGE_DISPLAY_SCALE</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>ID_PAGE_SELF_ADAPT</source>
        <translation>Хуудсанд тааруулах</translation>
    </message>
    <message>
        <source>ID_BOTTOM_PAGE_NUMBER</source>
        <translation>Хуудас</translation>
    </message>
    <message>
        <source>ID_MODE_TEACHING</source>
        <translation>Хичээл заах</translation>
    </message>
    <message>
        <source>ID_CONTENT_CHANGE</source>
        <translation>Агуулгыг шинэ хуудсанд тааруулах</translation>
    </message>
    <message>
        <source>ID_CONTENT_UNCHANGE</source>
        <translation>Агуулгыг хэвээр үлдээх</translation>
    </message>
    <message>
        <source>ID_SLIDE_PAGE_SCALE</source>
        <translation>Томруулах</translation>
    </message>
    <message>
        <source>ID_SLIDE_TRANSFORMER_ROVE</source>
        <translation>Хуудсаар чөлөөтэй явах</translation>
    </message>
    <message>
        <source>ID_MODE_TEACHING_SELECT_PAGE</source>
        <translation>Эхлэх хуудсаа сонгох</translation>
    </message>
    <message>
        <source>ID_CLOSED_TITLEBAR</source>
        <translation>Хаах</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>ID_LM_FILE_NEW</source>
        <translation>Шинэ</translation>
    </message>
    <message>
        <source>ID_LM_FILE_OPEN</source>
        <translation>Нээх</translation>
    </message>
    <message>
        <source>IDR_LM_FILE_IMPORT</source>
        <translation>Зураг оруулах</translation>
    </message>
    <message>
        <source>ID_LM_FILE_SAVE</source>
        <translation>Хадгалах</translation>
    </message>
    <message>
        <source>ID_LM_FILE_SAVEAS</source>
        <translation>Өөрөөр хадгалах</translation>
    </message>
    <message>
        <source>IDR_SETUP</source>
        <translation>Тохиргоо</translation>
    </message>
    <message>
        <source>ID_SYSTEM_EXIT</source>
        <translation>Гарах</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_SELECT</source>
        <translation>Сонгох</translation>
    </message>
    <message>
        <source>ID_LM_EDIT_UNDO</source>
        <translation>Буцаах</translation>
    </message>
    <message>
        <source>ID_LM_EDIT_REDO1</source>
        <translation>Дахин хийх</translation>
    </message>
    <message>
        <source>ID_LM_ITEM_EDIT_CUT</source>
        <translation>Хайчлах</translation>
    </message>
    <message>
        <source>ID_LM_ITEM_EDIT_COPY</source>
        <translation>Хуулах</translation>
    </message>
    <message>
        <source>ID_LM_ITEM_EDIT_PASTE</source>
        <translation>Буулгах</translation>
    </message>
    <message>
        <source>ID_LM_ITEM_EDIT_DELETE</source>
        <translation>Устгах</translation>
    </message>
    <message>
        <source>ID_ITEMS_SELETE_ALL</source>
        <translation>Бүгдийг сонгох</translation>
    </message>
    <message>
        <source>ID_ITEM_DELETE_ALL</source>
        <translation>Бүгдийг устгах</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_SMOOTH</source>
        <translation>Гөлгөр үзэг</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_CHALK</source>
        <translation>Шохой</translation>
    </message>
    <message>
        <source>ID_ITEM_GEOMETRY_FREEHAND</source>
        <translation>Гар зураг дүрс</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_FLUORESCENT</source>
        <translation>Тодруулагч</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_BRUSH</source>
        <translation>Бийр</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_TEXTURE</source>
        <translation>Бүтэцтэй үзэг</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_PAI</source>
        <translation>Үзэг</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_STAMP</source>
        <translation>Тамга</translation>
    </message>
    <message>
        <source>ID_ITEM_DELETE_PIXEL</source>
        <translation>Талбай баллуур</translation>
    </message>
    <message>
        <source>ID_ITEM_DELETE_STROKES</source>
        <translation>Зураас баллуур</translation>
    </message>
    <message>
        <source>ID_SYSTEM_HELP_FEEDBACK</source>
        <translation>Санал хүсэлт</translation>
    </message>
    <message>
        <source>ID_SOFTWARE_HELP_MANUAL</source>
        <translation>Гарын авлага</translation>
    </message>
    <message>
        <source>ID_SOFTWARE_ABOUT</source>
        <translation>Тухай</translation>
    </message>
    <message>
        <source>ID_MENUTITLE_File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>ID_MENUTITLE_Edit</source>
        <translation>Засвар</translation>
    </message>
    <message>
        <source>ID_MENUTITLE_Draw</source>
        <translation>Зурах</translation>
    </message>
    <message>
        <source>ID_MENUTITLE_Help</source>
        <translation>Тусламж</translation>
    </message>
    <message>
        <source>ID_LM_FILE_NEW_NAME</source>
        <translation>Нэргүй</translation>
    </message>
</context>
<context>
    <name>WidgetThumbnail</name>
    <message>
        <source>ID_SLIDE_FILE_NEW</source>
        <translation>Шинэ хуудас</translation>
    </message>
</context>
<context>
    <name>playMenu</name>
    <message>
        <source>ID_MODE_TEACHING_FIRST_PAGE</source>
        <translation>Эхний хуудаснаас</translation>
    </message>
    <message>
        <source>ID_MODE_TEACHING_CURRENT_PAGE</source>
        <translation>Энэ хуудаснаас</translation>
    </message>
</context>
</TS>
