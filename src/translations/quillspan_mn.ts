<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mn" sourcelanguage="en">
    <context>
        <name>LmShapeSelectWidget</name>
        <message>
            <source>ID_BASIC_2D_SEGMENT</source>
            <translation>Хэрчим</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_SEGMENT_WITH1ARROW</source>
            <translation>Нэг сумтай шугам</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_SEGMENT_WITH2ARROW</source>
            <translation>Хоёр сумтай шугам</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_ELLIPSE</source>
            <translation>Зууван</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalTrilateral</source>
            <translation>Зөв гурвалжин</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_TRIANGLE</source>
            <translation>Гурвалжин</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_RECTANGLE</source>
            <translation>Тэгш өнцөгт</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_RHOMBUS</source>
            <translation>Ромб</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_TRAPEZOID</source>
            <translation>Трапец</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_PARALLELOGRAM</source>
            <translation>Параллелограмм</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalPentagon</source>
            <translation>Зөв таван өнцөгт</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalHexagon</source>
            <translation>Зөв зургаан өнцөгт</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalHeptagon</source>
            <translation>Зөв долоон өнцөгт</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalOctagon</source>
            <translation>Зөв найман өнцөгт</translation>
        </message>
        <message>
            <source>ID_ITEM_PENTACLE</source>
            <translation>Таван хошуу од</translation>
        </message>
        <message>
            <source>ID_ITEM_HEART</source>
            <translation>Зүрх</translation>
        </message>
        <message>
            <source>ID_ITEM_FLAG</source>
            <translation>Туг</translation>
        </message>
        <message>
            <source>ID_ITEM_DIALOG1</source>
            <translation>Ярианы бөмбөлөг</translation>
        </message>
        <message>
            <source>ID_ITEM_DIALOG2</source>
            <translation>Бодлын бөмбөлөг</translation>
        </message>
        <message>
            <source>ID_ITEM_SINGLE_ARROW</source>
            <translation>Сум</translation>
        </message>
        <message>
            <source>ID_ITEM_DOUBLE_ARROW</source>
            <translation>Хоёр талт сум</translation>
        </message>
        <message>
            <source>ID_ITEM_BIG_BRACKET</source>
            <translation>Их хаалт</translation>
        </message>
        <message>
            <source>ID_ITEM_MIDDLE_BRACKET</source>
            <translation>Дөрвөлжин хаалт</translation>
        </message>
        <message>
            <source>ID_ITEM_ADD</source>
            <translation>Нэмэх</translation>
        </message>
        <message>
            <source>ID_ITEM_SUB</source>
            <translation>Хасах</translation>
        </message>
        <message>
            <source>ID_ITEM_MULTYPLY</source>
            <translation>Үржих</translation>
        </message>
        <message>
            <source>ID_ITEM_EXCEPT</source>
            <translation>Хуваах</translation>
        </message>
        <message>
            <source>ID_ITEM_EQUAL</source>
            <translation>Тэнцүү</translation>
        </message>
        <message>
            <source>ID_ITEM_NO_EQUAL</source>
            <translation>Тэнцүү биш</translation>
        </message>
        <message>
            <source>ID_ITEM_RIGHT</source>
            <translation>Зөв тэмдэг</translation>
        </message>
        <message>
            <source>ID_ITEM_WRONG</source>
            <translation>Буруу тэмдэг</translation>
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
        <name>MainMenuHelps</name>
        <message>
            <source>ID_SOFTWARE_ABOUT</source>
            <translation>Тухай</translation>
        </message>
        <message>
            <source>ID_SOFTWARE_UPDATENOW</source>
            <translation>Шинэчлэх</translation>
        </message>
        <message>
            <source>ID_SOFTWARE_UPDATING</source>
            <translation>Шинэчлэлт…</translation>
        </message>
        <message>
            <source>ID_SOFTWARE_EXISTING</source>
            <translation>Шинэчлэгч ажиллаж байна</translation>
        </message>
        <message>
            <source>ID_NETWORK_CONNECT_ERROR_MESS</source>
            <translation>Шинэчлэлийн серверт холбогдож чадсангүй. Сүлжээний холболтоо шалгана уу.</translation>
        </message>
        <message>
            <source>ID_SOFTWARE_FINDNEWVERSION</source>
            <translation>Шинэ хувилбар олдлоо: </translation>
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
        <message>
            <source>ID_FILE_SHARE</source>
            <translation>Хуваалцах</translation>
        </message>
        <message>
            <source>ID_FILE_SHARE_Scan_Code</source>
            <translation>Хичээлийг нээхийн тулд утсаараа кодыг уншуулна уу</translation>
        </message>
        <message>
            <source>ID_FILE_SHARE_CODE_CLICK</source>
            <translation>Кодыг томруулахын тулд дарна уу</translation>
        </message>
        <message>
            <source>ID_NetWork_Connect_Error</source>
            <translation>Сүлжээний холболт амжилтгүй, дахин оролдоно уу</translation>
        </message>
        <message>
            <source>ID_FILE_SHARE_Gen</source>
            <translation>Үүсгэж байна</translation>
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
        <name>lmuniversaltool</name>
        <message>
            <source>ID_TOOL_4545TRIANGLE</source>
            <translation>45° гурвалжин шугам</translation>
        </message>
        <message>
            <source>ID_TOOL_3060TRIANGLE</source>
            <translation>30° гурвалжин шугам</translation>
        </message>
        <message>
            <source>ID_TOOL_RULER</source>
            <translation>Шугам</translation>
        </message>
        <message>
            <source>ID_TOOL_PROTRACTOR</source>
            <translation>Өнцөг хэмжигч</translation>
        </message>
        <message>
            <source>ID_TOOL_COMPASS</source>
            <translation>Циркуль</translation>
        </message>
        <message>
            <source>ID_TOOL_CLOCK_TIMER</source>
            <translation>Цаг хэмжигч</translation>
        </message>
        <message>
            <source>ID_TOOL_SCREENCAPTURER</source>
            <translation>Дэлгэцийн зураг</translation>
        </message>
        <message>
            <source>ID_TOOL_CURTAIN</source>
            <translation>Хөшиг</translation>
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
    <context>
        <name>shapeWidget</name>
        <message>
            <source>ID_MATH_2D_SHAPE_ALL</source>
            <translation>Бүгд</translation>
        </message>
        <message>
            <source>ID_MATH_2D_SHAPE_SEGMENT</source>
            <translation>Хэрчим</translation>
        </message>
        <message>
            <source>ID_MATH_2D_SHAPE_CIRCLE</source>
            <translation>Тойрог</translation>
        </message>
        <message>
            <source>ID_MATH_2D_SHAPE_TRIANGLE</source>
            <translation>Гурвалжин</translation>
        </message>
        <message>
            <source>ID_MATH_2D_SHAPE_QUADRANGLE</source>
            <translation>Дөрвөлжин</translation>
        </message>
        <message>
            <source>ID_MATH_2D_SHAPE_POLYGON</source>
            <translation>Олон өнцөгт</translation>
        </message>
        <message>
            <source>ID_MATH_2D_SHAPE_SPECIAL</source>
            <translation>Тусгай дүрс</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_SEGMENT</source>
            <translation>Хэрчим</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_SEGMENT_WITH1ARROW</source>
            <translation>Нэг сумтай шугам</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_SEGMENT_WITH2ARROW</source>
            <translation>Хоёр сумтай шугам</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_ELLIPSE</source>
            <translation>Зууван</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalTrilateral</source>
            <translation>Зөв гурвалжин</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_TRIANGLE</source>
            <translation>Гурвалжин</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_RECTANGLE</source>
            <translation>Тэгш өнцөгт</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_RHOMBUS</source>
            <translation>Ромб</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_TRAPEZOID</source>
            <translation>Трапец</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_PARALLELOGRAM</source>
            <translation>Параллелограмм</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalPentagon</source>
            <translation>Зөв таван өнцөгт</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalHexagon</source>
            <translation>Зөв зургаан өнцөгт</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalHeptagon</source>
            <translation>Зөв долоон өнцөгт</translation>
        </message>
        <message>
            <source>ID_BASIC_2D_NormalOctagon</source>
            <translation>Зөв найман өнцөгт</translation>
        </message>
        <message>
            <source>ID_ITEM_PENTACLE</source>
            <translation>Таван хошуу од</translation>
        </message>
        <message>
            <source>ID_ITEM_HEART</source>
            <translation>Зүрх</translation>
        </message>
        <message>
            <source>ID_ITEM_FLAG</source>
            <translation>Туг</translation>
        </message>
        <message>
            <source>ID_ITEM_DIALOG1</source>
            <translation>Ярианы бөмбөлөг</translation>
        </message>
        <message>
            <source>ID_ITEM_DIALOG2</source>
            <translation>Бодлын бөмбөлөг</translation>
        </message>
        <message>
            <source>ID_ITEM_SINGLE_ARROW</source>
            <translation>Сум</translation>
        </message>
        <message>
            <source>ID_ITEM_DOUBLE_ARROW</source>
            <translation>Хоёр талт сум</translation>
        </message>
        <message>
            <source>ID_ITEM_BIG_BRACKET</source>
            <translation>Их хаалт</translation>
        </message>
        <message>
            <source>ID_ITEM_MIDDLE_BRACKET</source>
            <translation>Дөрвөлжин хаалт</translation>
        </message>
        <message>
            <source>ID_ITEM_ADD</source>
            <translation>Нэмэх</translation>
        </message>
        <message>
            <source>ID_ITEM_SUB</source>
            <translation>Хасах</translation>
        </message>
        <message>
            <source>ID_ITEM_MULTYPLY</source>
            <translation>Үржих</translation>
        </message>
        <message>
            <source>ID_ITEM_EXCEPT</source>
            <translation>Хуваах</translation>
        </message>
        <message>
            <source>ID_ITEM_EQUAL</source>
            <translation>Тэнцүү</translation>
        </message>
        <message>
            <source>ID_ITEM_NO_EQUAL</source>
            <translation>Тэнцүү биш</translation>
        </message>
        <message>
            <source>ID_ITEM_RIGHT</source>
            <translation>Зөв тэмдэг</translation>
        </message>
        <message>
            <source>ID_ITEM_WRONG</source>
            <translation>Буруу тэмдэг</translation>
        </message>
    </context>
    <context>
        <name>NewFunctionWidget</name>
        <message>
            <source>新功能介绍</source>
            <translation>Шинэ боломжууд</translation>
        </message>
    </context>
    <context>
        <name>UserFeedBack</name>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK</source>
            <translation>Санал хүсэлт</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_TEXT</source>
            <translation>Програмын талаарх саналаа бичнэ үү (300 тэмдэгт хүртэл)</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK_SUBMIT</source>
            <translation>Илгээх</translation>
        </message>
    </context>
    <context>
        <name>UserFeedbackWidget</name>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK</source>
            <translation>Санал хүсэлт</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_TEXT</source>
            <translation>Програмын талаарх саналаа бичнэ үү (300 тэмдэгт хүртэл)</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK_Contactinfo</source>
            <translation>QQ дугаар, утасны дугаар эсвэл и-мэйл (заавал биш)</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK_SUBMIT</source>
            <translation>Илгээх</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK_NOTEXT</source>
            <translation>Эхлээд санал хүсэлтээ бичнэ үү</translation>
        </message>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK_ErrContactinfo</source>
            <translation>Зөв QQ дугаар, утасны дугаар эсвэл и-мэйл оруулна уу</translation>
        </message>
        <message>
            <source>ID_NetWork_Connect_Error</source>
            <translation>Сүлжээний холболт амжилтгүй, дахин оролдоно уу</translation>
        </message>
        <message>
            <source>ID_FEEDBACK_INTERFACE_FAILED</source>
            <translation>Санал хүсэлтийн үйлчилгээ хүсэлтийг татгалзлаа</translation>
        </message>
    </context>
    <context>
        <name>userfeedbackWarnWidget</name>
        <message>
            <source>ID_SYSTEM_HELP_FEEDBACK_SUCCESS</source>
            <translation>Баярлалаа! Таны санал хүсэлт илгээгдлээ.</translation>
        </message>
    </context>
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
        <name>LmCustomSettingWidget</name>
        <message>
            <source>ID_SYSTEM_SETUP_CHINESE</source>
            <translation>Хятад</translation>
        </message>
        <message>
            <source>ID_SYSTEM_SETUP_ENGLISH</source>
            <translation>Англи</translation>
        </message>
        <message>
            <source>ID_SYSTEM_SETUP_MN</source>
            <translation>Монгол</translation>
        </message>
    </context>
    <context>
        <name>settingqml</name>
        <message>
            <source>ID_SETTING_PREFERENCES</source>
            <translation>Тохиргоо</translation>
        </message>
        <message>
            <source>ID_SETTING_COMMON</source>
            <translation>Ерөнхий</translation>
        </message>
        <message>
            <source>ID_SETTING_PAGE</source>
            <translation>Хуудас</translation>
        </message>
        <message>
            <source>ID_SETTING_DRAW</source>
            <translation>Зурах</translation>
        </message>
        <message>
            <source>ID_SETTING_SHORTCUT</source>
            <translation>Товчлол</translation>
        </message>
        <message>
            <source>ID_SYSTEM_SETUP_LANGUAGE</source>
            <translation>Хэл</translation>
        </message>
        <message>
            <source>ID_SYSTEM_SETUP_CHINESE</source>
            <translation>Хятад</translation>
        </message>
        <message>
            <source>ID_SYSTEM_SETUP_ENGLISH</source>
            <translation>Англи</translation>
        </message>
        <message>
            <source>ID_TEXT_FONT</source>
            <translation>Текстийн фонт</translation>
        </message>
        <message>
            <source>ID_FONT_SIZE</source>
            <translation>Фонтын хэмжээ</translation>
        </message>
        <message>
            <source>ID_FONT_COLOR</source>
            <translation>Фонтын өнгө</translation>
        </message>
        <message>
            <source>ID_TEACHING_DEFAULTPEN</source>
            <translation>Хичээлийн үндсэн үзэг</translation>
        </message>
        <message>
            <source>ID_SETTING_AUTOSAVE</source>
            <translation>Автоматаар хадгалах</translation>
        </message>
        <message>
            <source>ID_SYSTEM_SETUP_MINUTES</source>
            <translation>Хадгалах хугацаа</translation>
        </message>
        <message>
            <source>ID_SYSTEM_SETUP_OPENDELETE</source>
            <translation>Алгаар арилгах</translation>
        </message>
        <message>
            <source>ID_SETTING_AREA</source>
            <translation>Бүс таних</translation>
        </message>
        <message>
            <source>ID_CUSTOM_THEME</source>
            <translation>Шинэ хичээлд загвар харуулах</translation>
        </message>
        <message>
            <source>ID_SETTING_RULER</source>
            <translation>Туслах шугам</translation>
        </message>
        <message>
            <source>ID_SETTING_LINE</source>
            <translation>Туслах шугамын өнгө</translation>
        </message>
        <message>
            <source>ID_SETTING_ROVE</source>
            <translation>Гүйлгэх</translation>
        </message>
        <message>
            <source>ID_TRANSFORMER_SLIDEROVE</source>
            <translation>Бүтэн хуудас</translation>
        </message>
        <message>
            <source>ID_TRANSFORMER_CONTENTROVE</source>
            <translation>Агуулга</translation>
        </message>
        <message>
            <source>ID_SLIDE_BACKGROUND</source>
            <translation>Хуудасны дэвсгэр</translation>
        </message>
        <message>
            <source>ID_PAGE_WHITE</source>
            <translation>Цагаан</translation>
        </message>
        <message>
            <source>ID_PAGE_BLACK</source>
            <translation>Хар</translation>
        </message>
        <message>
            <source>ID_PAGE_GREEN</source>
            <translation>Ногоон</translation>
        </message>
        <message>
            <source>ID_PAGE_DARK</source>
            <translation>Саарал</translation>
        </message>
        <message>
            <source>ID_SETTING_PEN</source>
            <translation>Үзэг</translation>
        </message>
        <message>
            <source>ID_SETTING_SHAPE</source>
            <translation>Дүрс</translation>
        </message>
        <message>
            <source>ID_SETTING_COLOR</source>
            <translation>Өнгө</translation>
        </message>
        <message>
            <source>ID_SETTING_LINESTYLE</source>
            <translation>Шугамын хэв маяг</translation>
        </message>
        <message>
            <source>ID_SETTING_WIDTH</source>
            <translation>Зузаан</translation>
        </message>
        <message>
            <source>ID_SETTING_FILLCOLOR</source>
            <translation>Дүүргэлтийн өнгө</translation>
        </message>
        <message>
            <source>ID_SETTING_BORDERCOLOR</source>
            <translation>Хүрээний өнгө</translation>
        </message>
        <message>
            <source>ID_SETTING_BORDERSTYLE</source>
            <translation>Хүрээний хэв маяг</translation>
        </message>
        <message>
            <source>ID_SETTING_BORDERWIDTH</source>
            <translation>Хүрээний зузаан</translation>
        </message>
        <message>
            <source>ID_LAB_BOEDER_SHILINE</source>
            <translation>Бүтэн шугам</translation>
        </message>
        <message>
            <source>ID_LAB_BORDER_XULINE</source>
            <translation>Тасархай шугам</translation>
        </message>
        <message>
            <source>ID_LAB_BOEDER_ONE</source>
            <translation>Бүтэн</translation>
        </message>
        <message>
            <source>ID_LAB_BOEDER_TWO</source>
            <translation>Урт тасархай</translation>
        </message>
        <message>
            <source>ID_LAB_BOEDER_THREE</source>
            <translation>Тасархай</translation>
        </message>
        <message>
            <source>ID_LAB_BOEDER_FOUR</source>
            <translation>Цэгэн</translation>
        </message>
        <message>
            <source>ID_LAB_BOEDER_FIVE</source>
            <translation>Зураас цэг</translation>
        </message>
        <message>
            <source>ID_TEXT_NULL</source>
            <translation>Байхгүй</translation>
        </message>
        <message>
            <source>ID_SETTING_CUSTOMKEY_TIP</source>
            <translation>Самбарын хажуугийн товчоор эхлэх хэрэгслийг сонгоно уу.</translation>
        </message>
        <message>
            <source>ID_RESET_SETTINGS</source>
            <translation>Анхны байдал</translation>
        </message>
        <message>
            <source>ID_SETTING_OKBUTTOM</source>
            <translation>Тийм</translation>
        </message>
        <message>
            <source>ID_SETTING_CANCELBUTTON</source>
            <translation>Болих</translation>
        </message>
        <message>
            <source>ID_SETTING_OK</source>
            <translation>Анхны тохиргоо сэргээгдлээ</translation>
        </message>
        <message>
            <source>ID_SETTINGS_TEXTBOX_ASK</source>
            <translation>Шинэ текстийн хайрцгийн фонт</translation>
        </message>
        <message>
            <source>ID_SETTING_AREA_TOOLTIP</source>
            <translation>Өргөн зүйлээр бичихэд хүрсэн газрыг арилгана</translation>
        </message>
        <message>
            <source>ID_SETTINGS_RULERLINE_ASK</source>
            <translation>Зүйлсийг зэрэгцүүлэхэд туслах шугамууд</translation>
        </message>
        <message>
            <source>ID_SETTINGS_ROVER_ASK</source>
            <translation>Гүйлгэхэд бүтэн хуудас эсвэл агуулга хөдөлнө</translation>
        </message>
        <message>
            <source>ID_SETTINGS_SHAPE_ASK</source>
            <translation>Шинэ дүрсийн харагдах байдал</translation>
        </message>
        <message>
            <source>ID_SETTINGS_SHAPE_FILL_ASK</source>
            <translation>Шинэ дүрсийн дотор өнгө</translation>
        </message>
        <message>
            <source>ID_TEACHING_DEFAULTPEN_TIP</source>
            <translation>Хичээл эхлэхэд гартаа барих үзэг</translation>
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
            <translation>Чөлөөт зураг</translation>
        </message>
        <message>
            <source>ID_ITEM_STROKE_BRUSH</source>
            <translation>Бийр</translation>
        </message>
        <message>
            <source>ID_ITEM_STROKE_FLUORESCENT</source>
            <translation>Тодруулагч</translation>
        </message>
        <message>
            <source>ID_TOOL_CLOCK_TIMER</source>
            <translation>Цаг хэмжигч</translation>
        </message>
        <message>
            <source>ID_TOOL_CURTAIN</source>
            <translation>Хөшиг</translation>
        </message>
        <message>
            <source>ID_TOOL_SCREENCAPTURER</source>
            <translation>Дэлгэцийн зураг</translation>
        </message>
        <message>
            <source>ID_TOOL_PROTRACTOR</source>
            <translation>Өнцөг хэмжигч</translation>
        </message>
        <message>
            <source>ID_TOOL_COMPASS</source>
            <translation>Циркуль</translation>
        </message>
        <message>
            <source>ID_TOOL_RULER</source>
            <translation>Шугам</translation>
        </message>
        <message>
            <source>ID_TOOL_3060TRIANGLE</source>
            <translation>30-60 гурвалжин</translation>
        </message>
        <message>
            <source>ID_TOOL_4545TRIANGLE</source>
            <translation>45 гурвалжин</translation>
        </message>
        <message>
            <source>ID_TOOL_Recwise</source>
            <translation>Эргүүлэх</translation>
        </message>
        <message>
            <source>ID_FONTSIZE_VALUE16</source>
            <translation>16 пиксел</translation>
        </message>
        <message>
            <source>ID_FONTSIZE_VALUE18</source>
            <translation>18 пиксел</translation>
        </message>
        <message>
            <source>ID_FONTSIZE_VALUE20</source>
            <translation>20 пиксел</translation>
        </message>
        <message>
            <source>ID_FONTSIZE_VALUE22</source>
            <translation>22 пиксел</translation>
        </message>
        <message>
            <source>ID_FONTSIZE_VALUE24</source>
            <translation>24 пиксел</translation>
        </message>
        <message>
            <source>ID_FONTSIZE_VALUE26</source>
            <translation>26 пиксел</translation>
        </message>
        <message>
            <source>ID_FONTSIZE_VALUE30</source>
            <translation>30 пиксел</translation>
        </message>
        <message>
            <source>ID_FONTSIZE_VALUE36</source>
            <translation>36 пиксел</translation>
        </message>
        <message>
            <source>ID_FONTSIZE_VALUE48</source>
            <translation>48 пиксел</translation>
        </message>
        <message>
            <source>ID_FONTSIZE_VALUE60</source>
            <translation>60 пиксел</translation>
        </message>
        <message>
            <source>ID_FONTSIZE_VALUE72</source>
            <translation>72 пиксел</translation>
        </message>
        <message>
            <source>ID_FONTSIZE_VALUE80</source>
            <translation>80 пиксел</translation>
        </message>
        <message>
            <source>ID_FONTSIZE_VALUE88</source>
            <translation>88 пиксел</translation>
        </message>
        <message>
            <source>ID_FONTSIZE_VALUE96</source>
            <translation>96 пиксел</translation>
        </message>
        <message>
            <source>ID_SETTING_FIVEMINUTE</source>
            <translation>5 минут</translation>
        </message>
        <message>
            <source>ID_SETTING_TENMINUTE</source>
            <translation>10 минут</translation>
        </message>
        <message>
            <source>ID_SETTING_FIFTEENMINUTE</source>
            <translation>15 минут</translation>
        </message>
        <message>
            <source>ID_SETTING_THIRTYMINUTE</source>
            <translation>30 минут</translation>
        </message>
        <message>
            <source>ID_SETTING_FORTYFIVEMINUTE</source>
            <translation>45 минут</translation>
        </message>
        <message>
            <source>ID_SETTING_SIXTYMINUTE</source>
            <translation>60 минут</translation>
        </message>
        <message>
            <source>ID_SETTING_NITYMINUTE</source>
            <translation>90 минут</translation>
        </message>
    </context>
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
</TS>
