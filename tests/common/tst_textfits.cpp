#include "handlerprogress.h"
#include "lmtranslations.h"
#include "modulewidgets.h"
#include "pagescalewgt.h"
#include "qmlwarningguard.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QtTest>

// Every word the module shows stands whole inside its widget, at every
// interface scale and in every language: nothing is cut, elided or drawn
// past the widget's edge.
namespace {

// What does not fit under `root`: each visible button whose content needs
// more room than it has, each label whose text is wider than its inside.
QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(root) || button->text().trimmed().isEmpty())
            continue;
        button->ensurePolished();
        int needs = button->sizeHint().width();
        int has = button->width();
        // A push button's hint asks for a margin beyond its frame: compare
        // its words with the inside of the frame.
        if (auto *push = qobject_cast<QPushButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            needs = push->fontMetrics().horizontalAdvance(push->text());
            has = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        }
        if (needs > has)
            cut.append(QStringLiteral("button \"%1\": needs %2 px, has %3").arg(button->text()).arg(needs).arg(has));
    }
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty())
            continue;
        label->ensurePolished();
        const int needs = QFontMetrics(label->font()).horizontalAdvance(label->text());
        if (needs > label->contentsRect().width())
            cut.append(QStringLiteral("label \"%1\": needs %2 px, has %3").arg(label->text()).arg(needs).arg(label->contentsRect().width()));
    }
    return cut;
}

} // namespace

class tst_TextFits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QmlWarningGuard::install(); }
    void cleanup();
    void everyTextIsWhole_data();
    void everyTextIsWhole();
    void designSizesHoldForShortWords();
};

void tst_TextFits::cleanup()
{
    qApp->setProperty("scalefactor", QVariant());
}

void tst_TextFits::everyTextIsWhole_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("language");
    for (double scale : {0.8, 1.0, 1.25, 1.5, 2.0}) {
        for (const QString &language : LmTranslations::availableLanguages())
            QTest::addRow("%s at %.2f", qPrintable(language), scale) << scale << language;
    }
}

void tst_TextFits::everyTextIsWhole()
{
    QFETCH(double, scale);
    QFETCH(QString, language);
    QVERIFY(LmTranslations::install(QLocale(language)));
    qApp->setProperty("scalefactor", scale);
    ModuleWidgets w;
    // The entry in force is bold: the longest one.
    w.zoom.setCurScaleInfo(QStringLiteral("67%"), true);
    QStringList cut = cutTexts(&w.bar) + cutTexts(&w.zoom) + cutTexts(&w.proportion) + cutTexts(&w.navigator.window);
    // The two that would rather elide than be cut show their words whole.
    QCOMPARE(w.bar.button(QStringLiteral("ID_MODE_TEACHING"))->text(), QObject::tr("ID_MODE_TEACHING"));
    QCOMPARE(w.navigator.panel->addButton()->text(), QCoreApplication::translate("LmThumbnailPanel", "ID_SLIDE_FILE_NEW"));

    // Every operation the bar's indicator names.
    for (const char *type : {"save", "open", "cloudopen", "cloudsave", "mediaupload", "imageexport", "fileexport"}) {
        handlerProgress progress(nullptr, scale);
        progress.setOperationType(QString::fromLatin1(type));
        QVERIFY(!progress.labelText().isEmpty());
        cut += cutTexts(&progress);
    }

    // The choices of the question asked before the page proportion
    // changes (the frame around them is the host's).
    PageScaleWgt question(nullptr, scale);
    question.setFixedSize(LmWidgetHelper::scaled(scale, 434), LmWidgetHelper::scaled(scale, 448));
    cut += cutTexts(question.changeButton()->parentWidget());

    // The Qt Quick page of the teaching-start menu elides what does not fit.
    for (const char *mode : {"ID_MODE_TEACHING_FIRST_PAGE", "ID_MODE_TEACHING_CURRENT_PAGE"}) {
        QQuickItem *label = w.playLabel(mode);
        QVERIFY(label);
        if (label->property("truncated").toBool())
            cut.append(QStringLiteral("teaching-start entry \"%1\"").arg(label->property("text").toString()));
    }

    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void tst_TextFits::designSizesHoldForShortWords()
{
    // Words that fit leave the design alone: nothing grows for English at 1.0.
    QVERIFY(LmTranslations::install(QLocale(QLocale::English)));
    qApp->setProperty("scalefactor", 1.0);
    ModuleWidgets w;
    QCOMPARE(w.bar.button(QStringLiteral("ID_MODE_TEACHING"))->size(), QSize(90, 40));
    QCOMPARE(w.zoom.size(), QSize(80, 240));
    QCOMPARE(w.play->size(), QSize(130, 60));
    handlerProgress progress(nullptr, 1.0);
    progress.setOperationType(QStringLiteral("imageexport"));
    QCOMPARE(progress.width(), 234);
}

QTEST_MAIN(tst_TextFits)
#include "tst_textfits.moc"
