<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mn" sourcelanguage="en">
<context>
    <name>DemoAccount</name>
    <message>
        <source>Sign in</source>
        <translation>Нэвтрэх</translation>
    </message>
    <message>
        <source>Your name, as your class knows it</source>
        <translation>Ангийнхан тань таныг ингэж мэддэг нэр</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Нэр</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Заавал биш</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Сонгох…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зураг</translation>
    </message>
    <message>
        <source>Your picture</source>
        <translation>Таны зураг</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Зургууд (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Signed in elsewhere</source>
        <translation>Өөр газар нэвтэрсэн</translation>
    </message>
    <message>
        <source>Your account (%1) was just signed in on another computer, so it has been signed out here. Your lesson stays open.</source>
        <translation>Таны бүртгэл (%1) өөр компьютер дээр дөнгөж нэвтэрсэн тул эндээс гарлаа. Таны хичээл нээлттэй хэвээр байна.</translation>
    </message>
    <message>
        <source>Sign in again</source>
        <translation>Дахин нэвтрэх</translation>
    </message>
    <message>
        <source>User centre</source>
        <translation>Хэрэглэгчийн төв</translation>
    </message>
    <message>
        <source>This sign-in has expired. Sign in again in Quillspan.</source>
        <translation>Энэ нэвтрэлтийн хугацаа дууссан. Quillspan-д дахин нэвтэрнэ үү.</translation>
    </message>
    <message>
        <source>Signed in as %1 on this computer.</source>
        <translation>Энэ компьютер дээр %1 нэрээр нэвтэрсэн.</translation>
    </message>
</context>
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
        <source>Open a lesson</source>
        <translation>Хичээл нээх</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <translation>Хичээлийг хадгалах</translation>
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
        <source>Select</source>
        <translation>Сонгох</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Бичвэр</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Дүрс</translation>
    </message>
    <message>
        <source>Classroom tools</source>
        <translation>Ангийн хэрэгсэл</translation>
    </message>
    <message>
        <source>Insert media</source>
        <translation>Медиа оруулах</translation>
    </message>
    <message>
        <source>Mind-map types</source>
        <translation>Оюун зургийн төрөл</translation>
    </message>
    <message>
        <source>Insert a mind map</source>
        <translation>Оюун зураг оруулах</translation>
    </message>
    <message>
        <source>Class activity</source>
        <translation>Ангийн үйл ажиллагаа</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Нэвтэрсэн</translation>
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
    <name>DemoToolbar</name>
    <message>
        <source>Insert a picture</source>
        <translation>Зураг оруулах</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Зургууд (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Insert a sound</source>
        <translation>Дуу оруулах</translation>
    </message>
    <message>
        <source>Sounds (*.mp3 *.wav *.ogg *.oga *.m4a *.flac *.aac *.opus)</source>
        <translation>Дуунууд (*.mp3 *.wav *.ogg *.oga *.m4a *.flac *.aac *.opus)</translation>
    </message>
    <message>
        <source>Insert a video</source>
        <translation>Видео оруулах</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.webm *.mkv *.avi *.mov *.ogv *.m4v *.wmv)</source>
        <translation>Видеонууд (*.mp4 *.webm *.mkv *.avi *.mov *.ogv *.m4v *.wmv)</translation>
    </message>
    <message>
        <source>Insert a document</source>
        <translation>Баримт бичиг оруулах</translation>
    </message>
    <message>
        <source>Documents (*.pdf *.txt *.odt *.ods *.odp *.doc *.docx *.xls *.xlsx *.ppt *.pptx *.rtf *.csv)</source>
        <translation>Баримт бичгүүд (*.pdf *.txt *.odt *.ods *.odp *.doc *.docx *.xls *.xlsx *.ppt *.pptx *.rtf *.csv)</translation>
    </message>
    <message>
        <source>Add a text box</source>
        <translation>Бичвэрийн хайрцаг нэмэх</translation>
    </message>
    <message>
        <source>Opening lesson files is not part of this demo yet; File ▸ Open the sample lesson opens the built-in one.</source>
        <translation>Хичээлийн файл нээх нь энэ үзүүлбэрт хараахан ороогүй; Файл ▸ Жишээ хичээл нээх нь суулгагдсан хичээлийг нээнэ.</translation>
    </message>
    <message>
        <source>Click on the page where the text goes.</source>
        <translation>Бичвэр байрлах газар хуудсан дээр дарна уу.</translation>
    </message>
    <message>
        <source>The shape picker is not part of this demo yet.</source>
        <translation>Дүрс сонгогч энэ үзүүлбэрт хараахан ороогүй.</translation>
    </message>
    <message>
        <source>The classroom-tool picker is not part of this demo yet.</source>
        <translation>Ангийн хэрэгсэл сонгогч энэ үзүүлбэрт хараахан ороогүй.</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>%1 нэрээр нэвтэрсэн.</translation>
    </message>
    <message>
        <source>“%1” is not a picture this demo can read.</source>
        <translation>“%1” нь энэ үзүүлбэрийн уншиж чадах зураг биш.</translation>
    </message>
    <message>
        <source>Insert picture “%1”</source>
        <translation>“%1” зураг оруулах</translation>
    </message>
    <message>
        <source>Inserted the picture “%1”.</source>
        <translation>“%1” зургийг орууллаа.</translation>
    </message>
    <message>
        <source>“%1” is not a file of that kind.</source>
        <translation>“%1” нь тийм төрлийн файл биш.</translation>
    </message>
    <message>
        <source>Insert “%1”</source>
        <translation>“%1” оруулах</translation>
    </message>
    <message>
        <source>Inserted “%1”: double-click it to open it.</source>
        <translation>“%1”-г орууллаа: нээхийн тулд давхар дарна уу.</translation>
    </message>
    <message>
        <source>Insert a mind map</source>
        <translation>Оюун зураг оруулах</translation>
    </message>
    <message>
        <source>Inserted a mind map: double-click a box to change its words.</source>
        <translation>Оюун зураг орууллаа: үгийг нь өөрчлөхийн тулд хайрцаг дээр давхар дарна уу.</translation>
    </message>
    <message>
        <source>Class activity</source>
        <translation>Ангийн үйл ажиллагаа</translation>
    </message>
    <message>
        <source>A class activity would start here on page %1: a quick quiz, a vote or a group race, with the class&apos;s answers shown as they come in. The demo has no class to ask.</source>
        <translation>Ангийн үйл ажиллагаа %1-р хуудсанд эндээс эхэлнэ: богино сорил, санал асуулга эсвэл бүлгийн уралдаан, ангийнхны хариулт ирэх тусам харагдана. Энэ үзүүлбэрт асуух анги байхгүй.</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <translation>Хичээлийг хадгалах</translation>
    </message>
    <message>
        <source>Quillspan lessons (*.qslesson)</source>
        <translation>Quillspan хичээлүүд (*.qslesson)</translation>
    </message>
    <message>
        <source>Saved “%1”.</source>
        <translation>“%1”-г хадгаллаа.</translation>
    </message>
    <message>
        <source>Could not save “%1”.</source>
        <translation>“%1”-г хадгалж чадсангүй.</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Бичвэр засах</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Бүртгэл</translation>
    </message>
    <message>
        <source>Sign in…</source>
        <translation>Нэвтрэх…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Гарах</translation>
    </message>
    <message>
        <source>Signed in elsewhere</source>
        <translation>Өөр газар нэвтэрсэн</translation>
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
    <name>QObject</name>
    <message>
        <source>Class</source>
        <translation>Анги</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>1-р бүлэг</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>2-р бүлэг</translation>
    </message>
    <message>
        <source>Group 3</source>
        <translation>3-р бүлэг</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Үр дагавар</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>Шалтгаан</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Сэдэв</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Санаа</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Бичвэр</translation>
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
