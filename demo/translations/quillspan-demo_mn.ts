<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mn" sourcelanguage="en">
    <context>
        <name>DemoAbout</name>
        <message>
            <source>Version %1 is available.</source>
            <translation>%1 хувилбар гарсан байна.</translation>
        </message>
        <message>
            <source>Quillspan is up to date.</source>
            <translation>Quillspan хамгийн сүүлийн хувилбартай байна.</translation>
        </message>
        <message>
            <source>No update information: %1</source>
            <translation>Шинэчлэлийн мэдээлэл алга: %1</translation>
        </message>
        <message>
            <source>Checking for updates…</source>
            <translation>Шинэчлэл шалгаж байна…</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Шинэчлэл</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Тусламж</translation>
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
            <source>About Quillspan</source>
            <translation>Quillspan-ийн тухай</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Шинэчлэл шалгах</translation>
        </message>
        <message>
            <source>Show an error</source>
            <translation>Алдаа харуулах</translation>
        </message>
        <message>
            <source>Shapes</source>
            <translation>Дүрсүүд</translation>
        </message>
        <message>
            <source>Draw a shape</source>
            <translation>Дүрс зурах</translation>
        </message>
        <message>
            <source>Shape chosen</source>
            <translation>Дүрс сонгогдлоо</translation>
        </message>
        <message>
            <source>Classroom tools</source>
            <translation>Хичээлийн хэрэгсэл</translation>
        </message>
        <message>
            <source>Open a classroom tool</source>
            <translation>Хичээлийн хэрэгсэл нээх</translation>
        </message>
        <message>
            <source>Share with a QR code…</source>
            <translation>QR кодоор хуваалцах…</translation>
        </message>
        <message>
            <source>Feedback…</source>
            <translation>Санал хүсэлт…</translation>
        </message>
        <message>
            <source>Feedback sent</source>
            <translation>Санал хүсэлт илгээгдлээ</translation>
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
        <message>
            <source>Settings</source>
            <translation>Тохиргоо</translation>
        </message>
        <message>
            <source>Apply a changed setting</source>
            <translation>Өөрчилсөн тохиргоог хэрэглэх</translation>
        </message>
        <message>
            <source>Apply the preferences</source>
            <translation>Тохиргоог хэрэглэх</translation>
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
            <source>Text</source>
            <translation>Бичвэр</translation>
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
        <name>DemoPackageDownload</name>
        <message>
            <source>The update names no valid SHA-256 checksum; nothing was downloaded.</source>
            <translation>Шинэчлэлд хүчинтэй SHA-256 хяналтын нийлбэр алга; юу ч татсангүй.</translation>
        </message>
        <message>
            <source>The package address “%1” is not a safe one; nothing was downloaded.</source>
            <translation>Багцын хаяг “%1” аюулгүй биш; юу ч татсангүй.</translation>
        </message>
        <message>
            <source>Cannot create the folder %1.</source>
            <translation>%1 хавтсыг үүсгэж чадсангүй.</translation>
        </message>
        <message>
            <source>Cannot write the download: %1</source>
            <translation>Татсан өгөгдлийг бичиж чадсангүй: %1</translation>
        </message>
        <message>
            <source>The package could not be downloaded: %1</source>
            <translation>Багцыг татаж чадсангүй: %1</translation>
        </message>
        <message>
            <source>The downloaded package does not match its SHA-256 checksum; it was refused and not staged.</source>
            <translation>Татсан багц SHA-256 хяналтын нийлбэртэйгээ таарахгүй байна; татгалзаж, суулгахаар бэлтгэсэнгүй.</translation>
        </message>
        <message>
            <source>Cannot stage the package as %1.</source>
            <translation>Багцыг %1 болгон бэлтгэж чадсангүй.</translation>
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
        <name>DemoTransfer</name>
        <message>
            <source>No answer in time.</source>
            <translation>Хугацаандаа хариу ирсэнгүй.</translation>
        </message>
        <message>
            <source>“%1” is not a safe address: use https, or http on this machine only.</source>
            <translation>“%1” аюулгүй хаяг биш: https ашиглана уу, http зөвхөн энэ компьютер дээр.</translation>
        </message>
        <message>
            <source>Refused to follow a redirect to “%1”.</source>
            <translation>“%1” руу чиглүүлэхээс татгалзлаа.</translation>
        </message>
        <message>
            <source>The answer is larger than %1 bytes.</source>
            <translation>Хариу %1 байтаас их байна.</translation>
        </message>
        <message>
            <source>Could not write the download: %1</source>
            <translation>Татсан өгөгдлийг бичиж чадсангүй: %1</translation>
        </message>
        <message>
            <source>The server answered %1.</source>
            <translation>Сервер %1 гэж хариулав.</translation>
        </message>
    </context>
    <context>
        <name>DemoUpdateService</name>
        <message>
            <source>The update feed is not readable.</source>
            <translation>Шинэчлэлийн мэдээллийг уншиж чадсангүй.</translation>
        </message>
        <message>
            <source>Could not hand the update to the updater: %1</source>
            <translation>Шинэчлэлийг шинэчлэгчид өгч чадсангүй: %1</translation>
        </message>
        <message>
            <source>The updater could not be started.</source>
            <translation>Шинэчлэгчийг эхлүүлж чадсангүй.</translation>
        </message>
        <message>
            <source>The updater has started.</source>
            <translation>Шинэчлэгч эхэллээ.</translation>
        </message>
    </context>
    <context>
        <name>DemoUpdaterWindow</name>
        <message>
            <source>Checksum verified. The package is staged as %1 and will be installed when Quillspan starts next.</source>
            <translation>Хяналтын нийлбэр зөв. Багцыг %1 болгон бэлтгэлээ; Quillspan дараа эхлэхэд суулгана.</translation>
        </message>
        <message>
            <source>Cannot read the update details: %1</source>
            <translation>Шинэчлэлийн дэлгэрэнгүйг уншиж чадсангүй: %1</translation>
        </message>
        <message>
            <source>The update details are not readable.</source>
            <translation>Шинэчлэлийн дэлгэрэнгүй уншигдахгүй байна.</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>Татаж байна…</translation>
        </message>
        <message>
            <source>Quillspan updater</source>
            <translation>Quillspan шинэчлэгч</translation>
        </message>
        <message>
            <source>Quillspan %1 is available (installed: %2).</source>
            <translation>Quillspan %1 гарсан байна (суулгасан: %2).</translation>
        </message>
        <message>
            <source>Quillspan %1 is up to date.</source>
            <translation>Quillspan %1 хамгийн сүүлийн хувилбар байна.</translation>
        </message>
        <message>
            <source>The update names no package.</source>
            <translation>Шинэчлэлд багц заагаагүй байна.</translation>
        </message>
        <message>
            <source>Package: %1 (%2), SHA-256 %3</source>
            <translation>Багц: %1 (%2), SHA-256 %3</translation>
        </message>
        <message>
            <source>Download and stage</source>
            <translation>Татаж бэлтгэх</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Хаах</translation>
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
    <context>
        <name>DemoClassroomTools</name>
        <message>
            <source>Press on the centre and drag round it to draw</source>
            <translation>Төв дээр дарж, тойруулан чирж зурна уу</translation>
        </message>
        <message>
            <source>Drag over the part of the page to capture</source>
            <translation>Авах хэсгийг чирч сонгоно уу</translation>
        </message>
        <message>
            <source>Could not save the capture to %1</source>
            <translation>Дэлгэцийн зургийг %1 руу хадгалж чадсангүй</translation>
        </message>
        <message>
            <source>Capture saved as %1</source>
            <translation>Дэлгэцийн зургийг %1 нэрээр хадгаллаа</translation>
        </message>
        <message>
            <source>Screen capture</source>
            <translation>Дэлгэцийн зураг</translation>
        </message>
        <message>
            <source>The capture is saved as %1.</source>
            <translation>Дэлгэцийн зургийг %1 нэрээр хадгаллаа.</translation>
        </message>
        <message>
            <source>Insert it on the page?</source>
            <translation>Хуудсан дээр оруулах уу?</translation>
        </message>
        <message>
            <source>Insert capture</source>
            <translation>Дэлгэцийн зураг оруулах</translation>
        </message>
        <message>
            <source>The clock program could not be started</source>
            <translation>Цагийн программыг эхлүүлж чадсангүй</translation>
        </message>
        <message>
            <source>Clock program started</source>
            <translation>Цагийн программ эхэллээ</translation>
        </message>
    </context>
    <context>
        <name>DemoCompassTool</name>
        <message>
            <source>Draw with the compass</source>
            <translation>Циркулиар зурах</translation>
        </message>
    </context>
    <context>
        <name>DemoPickers</name>
        <message>
            <source>Drag on the page to draw: %1</source>
            <translation>Хуудсан дээр чирж зурна уу: %1</translation>
        </message>
        <message>
            <source>Change line</source>
            <translation>Шугам өөрчлөх</translation>
        </message>
        <message>
            <source>&amp;Shapes and tools</source>
            <translation>Дүрс ба хэрэгсэл(&amp;S)</translation>
        </message>
        <message>
            <source>Shapes…</source>
            <translation>Дүрсүүд…</translation>
        </message>
        <message>
            <source>Classroom tools…</source>
            <translation>Хичээлийн хэрэгсэл…</translation>
        </message>
        <message>
            <source>Line colour…</source>
            <translation>Шугамын өнгө…</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>Шугамын зузаан</translation>
        </message>
    </context>
    <context>
        <name>DemoShapeItem</name>
        <message>
            <source>Resize shape</source>
            <translation>Дүрсийн хэмжээг өөрчлөх</translation>
        </message>
        <message>
            <source>Move shape</source>
            <translation>Дүрсийг зөөх</translation>
        </message>
    </context>
    <context>
        <name>DemoShapeTool</name>
        <message>
            <source>Draw shape</source>
            <translation>Дүрс зурах</translation>
        </message>
    </context>
    <context>
        <name>DemoCloud</name>
        <message>
            <source>Work offline</source>
            <translation>Офлайн ажиллах</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Тусламж</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>Шинэ боломжууд</translation>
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
            <source>The lesson's subject is set in the preferences.</source>
            <translation>Хичээлийн сэдвийг тохиргоонд сонгоно.</translation>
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
            <source>A class activity would start here on page %1: a quick quiz, a vote or a group race, with the class's answers shown as they come in. The demo has no class to ask.</source>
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
</TS>
