<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mn" sourcelanguage="en">
<context>
    <name>DemoCommand</name>
    <message>
        <source>New page</source>
        <translation>Шинэ хуудас</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Хуулах</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Хайчлах</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Буулгах</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Устгах</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Дээш зөөх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Доош зөөх</translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation>Эхэнд зөөх</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>Төгсгөлд зөөх</translation>
    </message>
    <message>
        <source>Toggle fade transition</source>
        <translation>Бүдгэрэх шилжилтийг асаах/унтраах</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Page proportion</source>
        <translation>Хуудасны харьцаа</translation>
    </message>
    <message>
        <source>Start teaching from…</source>
        <translation>Эхлэх хуудсыг сонгох…</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Хичээл заах</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Гүйлгэх</translation>
    </message>
    <message>
        <source>Roaming view</source>
        <translation>Гүйлгэх харагдац</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Сонгох</translation>
    </message>
    <message>
        <source>Smooth pen</source>
        <translation>Гөлгөр үзэг</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>Шохой</translation>
    </message>
    <message>
        <source>Freehand shape</source>
        <translation>Гар зураг дүрс</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Тодруулагч</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Бийр</translation>
    </message>
    <message>
        <source>Texture pen</source>
        <translation>Бүтэцтэй үзэг</translation>
    </message>
    <message>
        <source>Fountain pen</source>
        <translation>Бэхэн үзэг</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Тамга</translation>
    </message>
    <message>
        <source>Area eraser</source>
        <translation>Талбай баллуур</translation>
    </message>
    <message>
        <source>Stroke eraser</source>
        <translation>Зураас баллуур</translation>
    </message>
    <message>
        <source>New lessons</source>
        <translation>Шинэ хичээлүүд</translation>
    </message>
    <message>
        <source>New lesson</source>
        <translation>Шинэ хичээл</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Нээх…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Хадгалах</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Өөрөөр хадгалах…</translation>
    </message>
    <message>
        <source>Import pictures…</source>
        <translation>Зураг оруулах…</translation>
    </message>
    <message>
        <source>Export pages as pictures…</source>
        <translation>Хуудсыг зураг болгон гаргах…</translation>
    </message>
    <message>
        <source>Export pages as PDF…</source>
        <translation>Хуудсыг PDF болгон гаргах…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Гарах</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Буцаах</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Дахин хийх</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Бүгдийг сонгох</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Бүгдийг устгах</translation>
    </message>
    <message>
        <source>Feedback…</source>
        <translation>Санал хүсэлт…</translation>
    </message>
    <message>
        <source>About Quillspan</source>
        <translation>Quillspan-ийн тухай</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Тохиргоо…</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>Гарын авлага</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Хичээл</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Жижигрүүлэх</translation>
    </message>
</context>
<context>
    <name>DemoDrawingTools</name>
    <message>
        <source>Draw</source>
        <translation>Зурах</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Тамга</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Арилгах</translation>
    </message>
</context>
<context>
    <name>DemoExport</name>
    <message>
        <source>Cancel export</source>
        <translation>Экспортыг цуцлах</translation>
    </message>
    <message>
        <source>An export is already running.</source>
        <translation>Экспорт аль хэдийн явагдаж байна.</translation>
    </message>
    <message>
        <source>Exporting %1… (Escape cancels)</source>
        <translation>%1 экспортлож байна… (Esc дарж цуцална)</translation>
    </message>
    <message>
        <source>Export cancelled: %1 of %2 pages written to %3.</source>
        <translation>Экспорт цуцлагдлаа: %2 хуудаснаас %1-ийг %3 руу бичсэн.</translation>
    </message>
    <message>
        <source>%1 exported to %2.</source>
        <translation>%1 %2 руу экспортлогдлоо.</translation>
    </message>
    <message>
        <source>Only %1 of %2 pages could be written to %3.</source>
        <translation>%2 хуудаснаас зөвхөн %1-ийг %3 руу бичиж чадлаа.</translation>
    </message>
    <message>
        <source>%1 left the lesson during the export and were skipped.</source>
        <translation>Экспортын явцад %1 хичээлээс хасагдсан тул алгасав.</translation>
    </message>
</context>
<context>
    <name>DemoFiles</name>
    <message>
        <source>Lessons (%1)</source>
        <translation>Хичээлүүд (%1)</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <translation>Хичээл нээх</translation>
    </message>
    <message>
        <source>Save the lesson as</source>
        <translation>Хичээлийг өөрөөр хадгалах</translation>
    </message>
    <message>
        <source>Import pictures as pages</source>
        <translation>Зургийг хуудас болгон оруулах</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Зураг (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Export pages to</source>
        <translation>Хуудсыг экспортлох газар</translation>
    </message>
    <message>
        <source>Export pages as PDF</source>
        <translation>Хуудсыг PDF болгон гаргах</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF файл (*.pdf)</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Хадгалаагүй өөрчлөлт</translation>
    </message>
    <message>
        <source>Save the changes to “%1” first?</source>
        <translation>“%1”-ийн өөрчлөлтийг эхлээд хадгалах уу?</translation>
    </message>
    <message>
        <source>Unnamed %1</source>
        <translation>Нэргүй %1</translation>
    </message>
    <message>
        <source>A new lesson.</source>
        <translation>Шинэ хичээл.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>“%1”-ийг нээж чадсангүй: %2</translation>
    </message>
    <message>
        <source>Opened “%1”.</source>
        <translation>“%1”-ийг нээлээ.</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>“%1”-ийг хадгаллаа.</translation>
    </message>
    <message>
        <source>Could not save “%1”: %2</source>
        <translation>“%1”-ийг хадгалж чадсангүй: %2</translation>
    </message>
    <message>
        <source>Import pictures</source>
        <translation>Зураг оруулах</translation>
    </message>
    <message>
        <source>Not a picture: %1</source>
        <translation>Зураг биш: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n picture(s) as pages.</source>
        <translation>
            <numerusform>%n зургийг хуудас болгон орууллаа.</numerusform>
            <numerusform>%n зургийг хуудас болгон орууллаа.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not write “%1”.</source>
        <translation>“%1”-ийг бичиж чадсангүй.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) to “%1”.</source>
        <translation>
            <numerusform>%n хуудсыг “%1” руу гаргалаа.</numerusform>
            <numerusform>%n хуудсыг “%1” руу гаргалаа.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DemoItemEdits</name>
    <message>
        <source>Nothing to undo.</source>
        <translation>Буцаах зүйл алга.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Дахин хийх зүйл алга.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Хайчлах</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Устгах</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Бүгдийг устгах</translation>
    </message>
    <message>
        <source>Select items on the page first.</source>
        <translation>Эхлээд хуудас дээрх зүйлсийг сонгоно уу.</translation>
    </message>
    <message>
        <source>The clipboard holds no items of a page.</source>
        <translation>Санах ойд хуудасны зүйл алга.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Буулгах</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Зөөх</translation>
    </message>
</context>
<context>
    <name>DemoLessonFile</name>
    <message>
        <source>This is not a Quillspan lesson.</source>
        <translation>Энэ Quillspan хичээл биш.</translation>
    </message>
    <message>
        <source>The lesson has no pages.</source>
        <translation>Хичээлд хуудас алга.</translation>
    </message>
    <message>
        <source>The file is too large to be a lesson.</source>
        <translation>Файл хичээл байхад хэт том байна.</translation>
    </message>
</context>
<context>
    <name>DemoSlideBuilder</name>
    <message>
        <source>Building %1…</source>
        <translation>%1 бэлтгэж байна…</translation>
    </message>
</context>
<context>
    <name>DemoSlideCommands</name>
    <message>
        <source>Undid “%1”</source>
        <translation>“%1” буцаагдлаа</translation>
    </message>
    <message>
        <source>Redid “%1”</source>
        <translation>“%1” дахин хийгдлээ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Буцаах</translation>
    </message>
    <message>
        <source>Undo “%1”</source>
        <translation>Буцаах: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Дахин хийх</translation>
    </message>
    <message>
        <source>Redo “%1”</source>
        <translation>Дахин хийх: %1</translation>
    </message>
    <message>
        <source>No page is selected.</source>
        <translation>Сонгосон хуудас алга.</translation>
    </message>
    <message>
        <source>Drag pages</source>
        <translation>Хуудас чирэх</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Шинэ хуудас</translation>
    </message>
    <message>
        <source>%1 copied.</source>
        <translation>%1 хуулагдлаа.</translation>
    </message>
    <message>
        <source>A lesson keeps at least one page: copy instead.</source>
        <translation>Хичээлд дор хаяж нэг хуудас үлдэнэ: оронд нь хуулна уу.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Хайчлах</translation>
    </message>
    <message>
        <source>%1 cut: Paste puts them back.</source>
        <translation>%1 хайчлагдлаа: Буулгах нь буцааж тавина.</translation>
    </message>
    <message>
        <source>The clipboard holds no pages to paste.</source>
        <translation>Санах ойд буулгах хуудас алга.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Буулгах</translation>
    </message>
    <message>
        <source>%1 pasted.</source>
        <translation>%1 буулгагдлаа.</translation>
    </message>
    <message>
        <source>A lesson keeps at least one page.</source>
        <translation>Хичээлд дор хаяж нэг хуудас үлдэнэ.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Устгах</translation>
    </message>
    <message>
        <source>%1 deleted: Undo brings them back.</source>
        <translation>%1 устгагдлаа: Буцаах нь сэргээнэ.</translation>
    </message>
    <message>
        <source>Toggle fade transition</source>
        <translation>Бүдгэрэх шилжилтийг асаах/унтраах</translation>
    </message>
</context>
<context>
    <name>DemoTitleBar</name>
    <message>
        <source>Unnamed</source>
        <translation>Нэргүй</translation>
    </message>
    <message>
        <source>%1 is not available in this demo yet.</source>
        <translation>%1 энэ үзүүлэнд одоогоор алга.</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Санал илгээх</translation>
    </message>
    <message>
        <source>The about box</source>
        <translation>Тухай цонх</translation>
    </message>
    <message>
        <source>The preferences dialog</source>
        <translation>Тохиргооны цонх</translation>
    </message>
    <message>
        <source>The manual opened in your browser.</source>
        <translation>Гарын авлага хөтчид нээгдлээ.</translation>
    </message>
    <message>
        <source>Could not open the manual.</source>
        <translation>Гарын авлагыг нээж чадсангүй.</translation>
    </message>
    <message>
        <source>The lesson&apos;s subject is set in the preferences.</source>
        <translation>Хичээлийн сэдвийг тохиргоонд сонгоно.</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <source>Ran “%1”</source>
        <translation>“%1” ажиллууллаа</translation>
    </message>
    <message>
        <source>Pages are now %1; content fitted to them.</source>
        <translation>Хуудас одоо %1 харьцаатай; агуулгыг тааруулсан.</translation>
    </message>
    <message>
        <source>Pages are now %1.</source>
        <translation>Хуудас одоо %1 харьцаатай.</translation>
    </message>
    <message>
        <source>%1 — Quillspan lesson preparation</source>
        <translation>%1 — Quillspan хичээл бэлтгэл</translation>
    </message>
    <message>
        <source>Opened “%1”: %2</source>
        <translation>“%1” нээгдлээ: %2</translation>
    </message>
    <message>
        <source>Roaming: drag the page to move around it.</source>
        <translation>Гүйлгэх: хуудсыг чирж бүх хэсгийг харна уу.</translation>
    </message>
    <message>
        <source>Roaming off.</source>
        <translation>Гүйлгэх унтарлаа.</translation>
    </message>
    <message>
        <source>Export pages to</source>
        <translation>Хуудсыг экспортлох газар</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open the sample lesson</source>
        <translation>Жишээ хичээлийг нээх</translation>
    </message>
    <message>
        <source>Open the long sample lesson (%1 pages)</source>
        <translation>Урт жишээ хичээлийг нээх (%1 хуудас)</translation>
    </message>
    <message>
        <source>Export pages as images…</source>
        <translation>Хуудсыг зураг болгон экспортлох…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Засах</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Хуудас</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Харагдац</translation>
    </message>
    <message>
        <source>Navigator for pages built on demand</source>
        <translation>Хэрэгтэй үед бэлтгэх хуудасны навигатор</translation>
    </message>
    <message>
        <source>Navigator for fully built lessons</source>
        <translation>Бүрэн бэлтгэсэн хичээлийн навигатор</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Хэл</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Хуудас %1 / %2</translation>
    </message>
    <message>
        <source>%1 pages selected</source>
        <translation>%1 хуудас сонгосон</translation>
    </message>
</context>
<context>
    <name>DemoWords</name>
    <message>
        <source>1 page</source>
        <translation>1 хуудас</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 хуудас</translation>
    </message>
</context>
<context>
    <name>TeachingView</name>
    <message>
        <source>Teaching</source>
        <translation>Хичээл заах</translation>
    </message>
    <message>
        <source>%1 / %2 — Esc to stop teaching</source>
        <translation>%1 / %2 — Esc дарж заахыг дуусгана</translation>
    </message>
</context>
</TS>
