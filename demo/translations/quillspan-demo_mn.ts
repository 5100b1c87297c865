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
        <source>Settings</source>
        <translation>Тохиргоо</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Тохиргоо…</translation>
    </message>
    <message>
        <source>Apply a changed setting</source>
        <translation>Өөрчилсөн тохиргоог хэрэглэх</translation>
    </message>
    <message>
        <source>Apply the preferences</source>
        <translation>Тохиргоог хэрэглэх</translation>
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
    <name>DemoPreferences</name>
    <message>
        <source>Side key: %1</source>
        <translation>Хажуугийн товч: %1</translation>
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
