/*
 * Tests the share dialog against a recording sharing library. init installs a fresh one for each
 * run and cleanup removes it. Each test reaches its library through RecordingShareLibrary::last
 * and drives the dialog by emitting that library's signals by hand. openDialog keeps the dialog in
 * a guarded pointer, so cleanup can delete it or find it already gone after a close. Settings and
 * standard paths are redirected once in initTestCase, and writeCode puts a real code image on disk
 * wherever a test needs the dialog to load one.
 */
#include "fakecanvas.h"
#include "fakepresentation.h"
#include "lmcloudsettings.h"
#include "lmfileshare.h"
#include "lmshareclassfile.h"
#include "qmlwarningguard.h"
#include "recordingsharelibrary.h"

#include <QFrame>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The share dialog: the pages it exports, how it drives the sharing library
// (checked before -> the code at once; otherwise images, record, code),
// the per cent it shows, its views and how it closes, and what it logs.
class tst_LmFileShare : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void exportPictures_data();
    void exportPictures();
    void protocol_data();
    void protocol();
    void progress_data();
    void progress();
    void codePath_data();
    void codePath();
    void failuresShowTheErrorView_data();
    void failuresShowTheErrorView();
    void panelFollowsTheScale_data();
    void panelFollowsTheScale();
    void pressOnTheCodeEnlargesIt();
    void closing_data();
    void closing();
    void logsCarryNeitherKeyNorRecordValues();
    void sharesForRealIntoAFolder();

private:
    LmFileShare *openDialog(double scale = 1.0);
    QString writeCode(const QString &folder);
    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    QPointer<LmFileShare> m_dialog;
};

namespace {
// A presentation one page of which the host cannot hand over.
class GappyPresentation : public FakePresentation
{
public:
    // Index gap is the one page getSlide answers with null for; a gap of -1 matches no index, so
    // the presentation is then complete.
    GappyPresentation(int count, int gap) : FakePresentation(count), gap(gap) {}
    ILmSlide *getSlide(int index) override { return index == gap ? nullptr : FakePresentation::getSlide(index); }
    int gap;
};

// Finds a child label by object name; it returns null when the dialog has no such child, and the
// callers dereference it directly.
QLabel *label(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QString::fromLatin1(name));
}

QString generating(const char *percent)
{
    // Builds the status text shown while generating: generating("33") gives the translated
    // ID_FILE_SHARE_Gen text, a space, then "33%".
    return QObject::tr("ID_FILE_SHARE_Gen") + QLatin1Char(' ') + QLatin1String(percent) + QLatin1Char('%');
}

// captureInfo reads these two globals because a message handler is a plain function with no
// context of its own; a null list means nothing is being captured.
QStringList *capturedLines = nullptr;
QtMessageHandler previousHandler = nullptr;
// Keeps info messages only, but passes every message on to the handler it replaced, so that
// handler still sees all output.
void captureInfo(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (capturedLines && type == QtInfoMsg)
        capturedLines->append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

void tst_LmFileShare::initTestCase()
{
    QmlWarningGuard::install();
    QStandardPaths::setTestModeEnabled(true);
    // Redirects user settings into m_settings so nothing the dialog stores reaches the real user
    // profile; m_files is checked before any test writes codes into it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QVERIFY(m_files.isValid());
}

void tst_LmFileShare::init()
{
    // A fresh recorder for every run, each data row included, so recorded calls and
    // RecordingShareLibrary::last never carry over from the previous row.
    RecordingShareLibrary::install();
}

void tst_LmFileShare::cleanup()
{
    RecordingShareLibrary::uninstall();
    // m_dialog is a QPointer, so after a dialog has deleted itself on close this deletes null and
    // does nothing.
    delete m_dialog;
}

LmFileShare *tst_LmFileShare::openDialog(double scale)
{
    // Stored in m_dialog so that cleanup deletes it at the end of the run.
    m_dialog = new LmFileShare(scale);
    m_dialog->initWidget({});
    return m_dialog;
}

QString tst_LmFileShare::writeCode(const QString &folder)
{
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/code.png");
    // Renders a code for a fixed URL at 300 pixels and saves it as code.png after creating the
    // folder; the dialog later shows it scaled, e.g. 210 by 210 in the code view.
    LmShareClassFile::codeImage(QStringLiteral("https://lessons.example.org/s/1"), 300).save(file);
    return file;
}

void tst_LmFileShare::exportPictures_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("three pages") << 3 << -1 << QStringList{"page1.jpg", "page2.jpg", "page3.jpg"};
    QTest::newRow("page 2 missing") << 3 << 1 << QStringList{"page1.jpg", "page3.jpg"};
    QTest::newRow("no presentation") << -1 << -1 << QStringList();
}

void tst_LmFileShare::exportPictures()
{
    QFETCH(int, pages);
    QFETCH(int, gap);
    QFETCH(QStringList, names);

    QTemporaryDir folder;
    // A negative page count stands for no presentation: the canvas gets null, while the gappy
    // presentation still exists with zero pages so the size check below has a page rect to read.
    GappyPresentation presentation(qMax(pages, 0), gap);
    FakeCanvas canvas(pages < 0 ? nullptr : &presentation);
    LmFileShare *dialog = openDialog();
    const QString prefix = folder.filePath(QStringLiteral("page"));
    // Files are named prefix plus the one-based page number plus the extension, so page index 0
    // becomes page1.jpg.
    const QStringList written = dialog->exportPictures(&canvas, prefix, QStringLiteral("jpg"));

    QStringList expected;
    // With index 1 missing, the pages keep their numbers: the result is page1.jpg and page3.jpg,
    // not a renumbered page2.jpg.
    for (const QString &name : names)
        expected << folder.filePath(name);
    QCOMPARE(written, expected);
    for (const QString &path : written) {
        // Each picture is written at the presentation's page size, unscaled.
        QCOMPARE(QImage(path).size(), presentation.getPageRect().size().toSize());
    }
    if (gap >= 0)
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("page2.jpg"))));
}

void tst_LmFileShare::protocol_data()
{
    QTest::addColumn<bool>("uploadedBefore");
    QTest::addColumn<bool>("imagesOk");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("view");

    // After an earlier share the library answers the upload check with a code, and the dialog then
    // calls nothing more.
    QTest::newRow("shared before: the code at once")
        << true << true
        << QStringList{"onSetCodePath /home/t/Fractions.vqz", "onCheckFileIsUpload g-1"} << "code";
    // Without an earlier share the code path is set a second time before the record is stored,
    // giving five calls in this order.
    QTest::newRow("images, then the record, then the code")
        << false << true
        << QStringList{"onSetCodePath /home/t/Fractions.vqz", "onCheckFileIsUpload g-1", "onUploadFileImages g-1",
                       "onSetCodePath /home/t/Fractions.vqz", "onUploadFileInfoDB g-1"}
        << "code";
    // When the images fail, neither the second code path nor the record call happens, and the
    // error view shows.
    QTest::newRow("images failed: no record")
        << false << false
        << QStringList{"onSetCodePath /home/t/Fractions.vqz", "onCheckFileIsUpload g-1", "onUploadFileImages g-1"}
        << "error";
}

void tst_LmFileShare::protocol()
{
    QFETCH(bool, uploadedBefore);
    QFETCH(bool, imagesOk);
    QFETCH(QStringList, calls);
    QFETCH(QString, view);

    LmFileShare *dialog = openDialog();
    auto *library = RecordingShareLibrary::last;
    // The library is a child of the dialog, so it goes when the dialog is deleted; its key must be
    // the cloud settings' application key.
    QVERIFY(library && library->parent() == dialog);
    QCOMPARE(library->appKey, LmCloudSettings::applicationKey());
    const QString code = QUrl::fromLocalFile(writeCode(m_files.filePath(QStringLiteral("protocol")))).toString();

    QJsonObject file{{"file_guid", "g-1"}, {"localfilePath", "/home/t/Fractions.vqz"}, {"images", QJsonArray{"/tmp/p1.png"}}};
    dialog->UploadShareFile(file);
    if (uploadedBefore) {
        Q_EMIT library->slgShareFileUpload(true, QStringLiteral("g-1"), code);
    } else {
        Q_EMIT library->slgShareFileUpload(false, QStringLiteral("g-1"), QString());
        // The images upload is handed the very JSON object the dialog was given.
        QCOMPARE(library->lastFile, file);
        Q_EMIT library->slgsharefileProgress(1, 1);
        QJsonObject record = file;
        record.insert(QStringLiteral("pages"), QJsonArray{"page1.png"});
        // The library returns the record with a pages key added, and the dialog must pass that
        // record on rather than its first object, as checked next.
        Q_EMIT library->slgsharefileUploadReady(imagesOk, imagesOk ? record : QJsonObject());
        if (imagesOk) {
            QCOMPARE(library->lastFile, record);
            Q_EMIT library->slgShareFileCodeUrl(code);
        }
    }
    QCOMPARE(library->calls, calls);
    QLabel *codeLabel = label(dialog, "codeLabel");
    QLabel *status = label(dialog, "statusLabel");
    if (view == QLatin1String("code")) {
        QVERIFY(!codeLabel->isHidden());
        QVERIFY(label(dialog, "animationLabel")->isHidden());
        QVERIFY(!label(dialog, "scanHintLabel")->isHidden());
        // The 300-pixel code from writeCode is shown at 210 by 210, with the click hint in
        // brackets in grey text.
        QCOMPARE(codeLabel->pixmap(Qt::ReturnByValue).size(), QSize(210, 210));
        QCOMPARE(status->text(), QStringLiteral("(") + QObject::tr("ID_FILE_SHARE_CODE_CLICK") + QStringLiteral(")"));
        QVERIFY(status->styleSheet().contains(QLatin1String("color:#777777")));
    } else {
        QVERIFY(codeLabel->isHidden());
        QCOMPARE(status->text(), QObject::tr("ID_NetWork_Connect_Error"));
    }
}

void tst_LmFileShare::progress_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    // The per cent is rounded, not truncated: 2 of 3 is 66.67, shown as 67.
    QTest::newRow("1/3") << 1 << 3 << generating("33");
    QTest::newRow("2/3") << 2 << 3 << generating("67");
    QTest::newRow("3/3") << 3 << 3 << generating("100");
    // A total of zero shows 0 rather than dividing by it.
    QTest::newRow("0/0") << 0 << 0 << generating("0");
}

void tst_LmFileShare::progress()
{
    QFETCH(int, index);
    QFETCH(int, total);
    QFETCH(QString, text);
    LmFileShare *dialog = openDialog();
    // Before any progress signal the dialog already shows 0%.
    QCOMPARE(label(dialog, "statusLabel")->text(), generating("0"));
    Q_EMIT RecordingShareLibrary::last->slgsharefileProgress(index, total);
    QCOMPARE(label(dialog, "statusLabel")->text(), text);
}

void tst_LmFileShare::codePath_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("path");
    // The space in the folder name makes the URL carry an encoded character, which codeImagePath
    // has to turn back into a plain space.
    const QString folder = m_files.filePath(QStringLiteral("a b"));
    writeCode(folder);
    const QUrl url = QUrl::fromLocalFile(folder + QStringLiteral("/code.png"));
    QTest::newRow("encoded") << url.toString(QUrl::FullyEncoded) << folder + QStringLiteral("/code.png");
    QTest::newRow("as shown") << url.toString() << folder + QStringLiteral("/code.png");
    // This path does not exist, so the row checks only the conversion.
    QTest::newRow("file:///home/t/a%20b/code.png") << "file:///home/t/a%20b/code.png" << "/home/t/a b/code.png";
}

void tst_LmFileShare::codePath()
{
    QFETCH(QString, url);
    QFETCH(QString, path);
    QCOMPARE(LmFileShare::codeImagePath(url), path);
    // Rows whose file is missing stop here, before any dialog is opened.
    if (!QFileInfo::exists(path))
        return;
    LmFileShare *dialog = openDialog();
    Q_EMIT RecordingShareLibrary::last->slgShareFileCodeUrl(url);
    QVERIFY(!label(dialog, "codeLabel")->pixmap(Qt::ReturnByValue).isNull());
    // Besides the code view, the same code is loaded into the enlarged label at 500 by 500.
    QCOMPARE(label(dialog, "largeCodeLabel")->pixmap(Qt::ReturnByValue).size(), QSize(500, 500));
}

void tst_LmFileShare::failuresShowTheErrorView_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("network") << "net";
    QTest::newRow("authentication") << "auth";
    QTest::newRow("connection") << "connect";
    QTest::newRow("timeout") << "timeout";
    QTest::newRow("images not uploaded") << "ready";
}

void tst_LmFileShare::failuresShowTheErrorView()
{
    QFETCH(QString, failure);
    QTemporaryDir icons;
    // A 40 by 30 red icon is placed where the imageDir search path finds the network error
    // picture, so its size proves it is the one shown, unscaled.
    QDir().mkpath(icons.filePath(QStringLiteral("64_64")));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(icons.filePath(QStringLiteral("64_64/ID_LM_FILE_SHARE_NETWORKERROR.png")));
    QDir::setSearchPaths(QStringLiteral("imageDir"), {icons.path()});

    LmFileShare *dialog = openDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *library = RecordingShareLibrary::last;
    // Each row raises one kind of failure; the last emits a failed images upload with an empty
    // record.
    if (failure == QLatin1String("net"))
        Q_EMIT library->slgHttpNetError(QStringLiteral("HTTP 500"));
    else if (failure == QLatin1String("auth"))
        Q_EMIT library->slgHttpAuthenticateError();
    else if (failure == QLatin1String("connect"))
        Q_EMIT library->slgHttpConnectError();
    else if (failure == QLatin1String("timeout"))
        Q_EMIT library->slghttptimeout();
    else
        Q_EMIT library->slgsharefileUploadReady(false, QJsonObject());

    QLabel *animation = label(dialog, "animationLabel");
    QCOMPARE(label(dialog, "statusLabel")->text(), QObject::tr("ID_NetWork_Connect_Error"));
    // The error view shows the picture in the animation label, aligned to the bottom centre, and
    // the dialog stays open.
    QVERIFY(animation->isVisible());
    QVERIFY(animation->pixmap(Qt::ReturnByValue).size() == QSize(40, 30));
    QCOMPARE(animation->alignment(), Qt::AlignHCenter | Qt::AlignBottom);
    QVERIFY(dialog->isVisible());
    // Empties the search path so later tests do not look into this test's temporary folder.
    QDir::setSearchPaths(QStringLiteral("imageDir"), {});
}

void tst_LmFileShare::panelFollowsTheScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QString>("statusStyle");
    // The panel is 605 by 455 at scale 1, and fractions are dropped: 1.5 gives 907.5 by 682.5,
    // shown as 907 by 682, and 0.8 gives 484 by 364.
    QTest::newRow("1.0") << 1.0 << QSize(605, 455) << "font-size:18px;color:#333333";
    QTest::newRow("1.5") << 1.5 << QSize(907, 682) << "font-size:27px;color:#333333";
    // The font is 18px times the scale, also cut to whole pixels: 0.8 gives 14.4, written as 14px.
    QTest::newRow("0.8") << 0.8 << QSize(484, 364) << "font-size:14px;color:#333333";
}

void tst_LmFileShare::panelFollowsTheScale()
{
    QFETCH(double, scale);
    QFETCH(QSize, panel);
    QFETCH(QString, statusStyle);
    LmFileShare *dialog = openDialog(scale);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The dialog itself covers the whole primary screen, frameless and application modal, with the
    // scaled panel inside it.
    QCOMPARE(dialog->size(), screen.size());
    QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog->findChild<QFrame *>(QStringLiteral("mainWidget"))->size(), panel);
    QCOMPARE(label(dialog, "statusLabel")->styleSheet(), statusStyle);
    // Buttons that show a picture alone are named for a screen reader.
    for (QToolButton *button : dialog->findChildren<QToolButton *>())
        QCOMPARE(button->accessibleName(), QObject::tr("ID_CLOSED_TITLEBAR"));
}

void tst_LmFileShare::pressOnTheCodeEnlargesIt()
{
    LmFileShare *dialog = openDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *panel = dialog->findChild<QWidget *>(QStringLiteral("contentPanel"));
    // Before a code arrives a press does nothing.
    QTest::mouseClick(panel, Qt::LeftButton);
    QVERIFY(!dialog->findChild<QFrame *>(QStringLiteral("overlay"))->isVisible());

    Q_EMIT RecordingShareLibrary::last->slgShareFileCodeUrl(
        QUrl::fromLocalFile(writeCode(m_files.filePath(QStringLiteral("enlarge")))).toString());
    QTest::mouseClick(panel, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(dialog->findChild<QFrame *>(QStringLiteral("overlay"))->isVisible());
    QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("largeCodePanel"))->isVisible());
    QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("closeRow"))->isVisible());
    // Enlarging swaps the views: the overlay, the large code and the close row show, and the main
    // panel hides.
    QVERIFY(!dialog->findChild<QFrame *>(QStringLiteral("mainWidget"))->isVisible());

    // Enlarged, the dialog no longer follows the pointer.
    const QPoint before = dialog->pos();
    auto *overlay = dialog->findChild<QFrame *>(QStringLiteral("overlay"));
    // A drag from 10,10 to 200,200 over the overlay must leave the dialog where it was.
    QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(overlay, QPoint(200, 200));
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(dialog->pos(), before);
}

void tst_LmFileShare::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("workDeleted");
    // Only the round button, reachable in the enlarged view, makes the dialog tell the library to
    // delete the work.
    QTest::newRow("round close button") << "round" << true;
    QTest::newRow("title close button") << "title" << false;
    QTest::newRow("Escape") << "escape" << false;
}

void tst_LmFileShare::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, workDeleted);
    LmFileShare *dialog = openDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QPointer<RecordingShareLibrary> library = RecordingShareLibrary::last;
    QStringList seen;
    if (how == QLatin1String("round")) {
        Q_EMIT library->slgShareFileCodeUrl(QUrl::fromLocalFile(writeCode(m_files.filePath(QStringLiteral("close")))).toString());
        // The round close button is reached only once a code has arrived and has been pressed to
        // enlarge it.
        QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("contentPanel")), Qt::LeftButton);
        auto *round = dialog->findChild<QToolButton *>(QStringLiteral("roundCloseButton"));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Waits until the enlarged view has shown the button before clicking it.
        QTRY_VERIFY(round->isVisible());
        QTest::mouseClick(round, Qt::LeftButton);
    } else if (how == QLatin1String("title")) {
        QTest::mouseClick(dialog->findChild<QToolButton *>(QStringLiteral("titleCloseButton")), Qt::LeftButton);
    } else {
        dialog->activateWindow();
        QTest::keyClick(dialog, Qt::Key_Escape);
    }
    // Deleted on close, later: what the library was told is still there.
    QVERIFY(library);
    seen = library->calls;
    // The dialog deletes itself only once the event loop runs, which QTRY turns until m_dialog
    // becomes null.
    QTRY_VERIFY(m_dialog.isNull());
    QCOMPARE(seen.contains(QStringLiteral("onDeleteWork")), workDeleted);
}

void tst_LmFileShare::logsCarryNeitherKeyNorRecordValues()
{
    QStringList lines;
    capturedLines = &lines;
    // The handler is installed only around the three signals and restored before any check, so a
    // failing check cannot leave it capturing.
    previousHandler = qInstallMessageHandler(captureInfo);
    LmFileShare *dialog = openDialog();
    auto *library = RecordingShareLibrary::last;
    QJsonObject record{{"file_guid", "guid-secret-17"}, {"localfilePath", "/home/t/Private Lesson.vqz"}};
    // The record's keys may be logged but not its values, as the checks below require.
    Q_EMIT library->slgsharefileUploadReady(true, record);
    Q_EMIT library->slgHttpConnectError();
    Q_EMIT library->slgShareFileCodeUrl(QStringLiteral("file:///tmp/none/code.png"));
    qInstallMessageHandler(previousHandler);
    capturedLines = nullptr;
    Q_UNUSED(dialog);

    // One info line per signal, each starting with the module prefix.
    QCOMPARE(lines.size(), 3);
    const QString all = lines.join(QLatin1Char('\n'));
    for (const QString &line : qAsConst(lines))
        QVERIFY2(line.startsWith(QLatin1String("fileshare_widget\\lmfileshare(")), qPrintable(line));
    QVERIFY(lines.at(0).contains(QLatin1String("true")));
    QVERIFY(lines.at(0).contains(QLatin1String("file_guid")) && lines.at(0).contains(QLatin1String("localfilePath")));
    QVERIFY(lines.at(1).contains(QLatin1String("sltHttpConnectError")));
    QVERIFY(lines.at(2).contains(QLatin1String("file:///tmp/none/code.png")));
    QVERIFY(!all.contains(QLatin1String("guid-secret-17")));
    QVERIFY(!all.contains(QLatin1String("Private Lesson")));
    // The application key may not appear in any line either.
    QVERIFY(!all.contains(LmCloudSettings::applicationKey()));
}

void tst_LmFileShare::sharesForRealIntoAFolder()
{
    // Removes the recorder this run's init installed, so the dialog gets the real sharing library.
    RecordingShareLibrary::uninstall();
    QTemporaryDir served;
    QTemporaryDir exported;
    // Points the cloud at a local folder, where the share leaves shares/real-1/record.json under
    // its file guid.
    LmCloudSettings::setLocation(QUrl::fromLocalFile(served.path()));
    // Two 320 by 180 pages give two png images to upload.
    FakePresentation presentation(2, QRectF(0, 0, 320, 180));
    FakeCanvas canvas(&presentation);
    LmFileShare *dialog = openDialog();
    const QStringList images = dialog->exportPictures(&canvas, exported.filePath(QStringLiteral("p")), QStringLiteral("png"));
    QCOMPARE(images.size(), 2);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->UploadShareFile({{"file_guid", "real-1"}, {"localfilePath", "/home/t/Real.vqz"}, {"images", QJsonArray::fromStringList(images)}});
    // The real round trip can take a while, so the code view gets up to 15 seconds to appear.
    QTRY_VERIFY_WITH_TIMEOUT(label(dialog, "codeLabel")->isVisible(), 15000);
    QCOMPARE(label(dialog, "codeLabel")->pixmap(Qt::ReturnByValue).size(), QSize(210, 210));
    QVERIFY(QFileInfo::exists(served.filePath(QStringLiteral("shares/real-1/record.json"))));
    // Clears the cloud group from the user settings that initTestCase redirected.
    QSettings().remove(QStringLiteral("cloud"));
}

QTEST_MAIN(tst_LmFileShare)
#include "tst_lmfileshare.moc"
