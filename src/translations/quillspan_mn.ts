<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mn" sourcelanguage="en">
<context>
    <name>DefineMenuWidget</name>
    <message>
        <source>ID_RESOURCE_MOVIE</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>ID_RESOURCE_AUDIO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>ID_RESOURCE_PICTURE</source>
        <translation>Зураг</translation>
    </message>
    <message>
        <source>ID_RESOURCE_FILE</source>
        <translation>Баримт бичиг</translation>
    </message>
</context>
<context>
    <name>LmMindmapWidget</name>
    <message>
        <source>ID_MINDMAP_LOGIC</source>
        <translation>Логик мод</translation>
    </message>
    <message>
        <source>ID_MINDMAP_ORGANIZATION</source>
        <translation>Бүтцийн зураг</translation>
    </message>
    <message>
        <source>ID_MINDMAP_FISHGRAPH</source>
        <translation>Загасны яс</translation>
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
    <name>LmprepareFunctionToolbar</name>
    <message>
        <source>ID_USER_LOGIN</source>
        <translation>Нэвтрэх</translation>
    </message>
</context>
<context>
    <name>LoginDrop</name>
    <message>
        <source>ID_LOGIN_PERSON_CENTER</source>
        <translation>Миний бүртгэл</translation>
    </message>
    <message>
        <source>ID_LOGIN_EXIT</source>
        <translation>Гарах</translation>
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
    <name>WidgetThumbnail</name>
    <message>
        <source>ID_SLIDE_FILE_NEW</source>
        <translation>Шинэ хуудас</translation>
    </message>
</context>
<context>
    <name>functiontool</name>
    <message>
        <source>ID_LM_FILE_OPEN</source>
        <translation>Нээх</translation>
    </message>
    <message>
        <source>ID_LM_FILE_SAVE</source>
        <translation>Хадгалах</translation>
    </message>
    <message>
        <source>ID_LM_EDIT_UNDO</source>
        <translation>Буцаах</translation>
    </message>
    <message>
        <source>ID_LM_EDIT_REDO1</source>
        <translation>Дахих</translation>
    </message>
    <message>
        <source>ID_ITEM_STROKE_SELECT</source>
        <translation>Сонгох</translation>
    </message>
    <message>
        <source>ID_ITEM_TEXT_KEYBOARD</source>
        <translation>Бичвэр</translation>
    </message>
    <message>
        <source>IDR_MENU_SHAPE</source>
        <translation>Дүрс</translation>
    </message>
    <message>
        <source>ID_RESOURCE_COMPUTER</source>
        <translation>Оруулах</translation>
    </message>
    <message>
        <source>ID_ITEM_ACTIVITY</source>
        <translation>Үйл ажиллагаа</translation>
    </message>
    <message>
        <source>ID_ITEM_MINDMAP</source>
        <translation>Оюун зураг</translation>
    </message>
    <message>
        <source>ID_TOOLS</source>
        <translation>Хэрэгсэл</translation>
    </message>
    <message>
        <source>ID_USER_LOGIN</source>
        <translation>Нэвтрэх</translation>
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
