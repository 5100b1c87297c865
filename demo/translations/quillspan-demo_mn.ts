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
</TS>
