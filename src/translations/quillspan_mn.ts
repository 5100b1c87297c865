<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mn" sourcelanguage="en">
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
</TS>
