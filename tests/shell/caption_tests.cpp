#include "support/window_test.h"

#include "shell/control_builder.h"
#include "shell/window_settings.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace tavelin;

namespace {

double widestWord(const QRadioButton &option) {
    const QFontMetricsF metrics(option.font());
    double widest = 0;
    for (const QString &word : option.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

} // namespace

// Captions are shown whole at their designed sizes, in the faces that stand in
// for the designs' own.
class CaptionTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void everyOptionCaptionShowsWhole_data();
    void everyOptionCaptionShowsWhole();
    void captionsThatFitAreNotSqueezed_data();
    void captionsThatFitAreNotSqueezed();
    void everyLabelShowsItsWholeCaption_data() { everyOptionCaptionShowsWhole_data(); }
    void everyLabelShowsItsWholeCaption();
};

void CaptionTests::everyOptionCaptionShowsWhole_data() {
    QTest::addColumn<QString>("form");
    for (const WindowSettings &settings : allWindowSettings()) {
        if (settings.id == WindowId::PlayAgain)
            continue; // opened only by the quiz
        const QString form = QString::fromUtf8(settings.name().data(), settings.name().size());
        QTest::newRow(qPrintable(form)) << form;
    }
}

void CaptionTests::everyOptionCaptionShowsWhole() {
    QFETCH(QString, form);
    DesignedWindow *w = openWindow(qPrintable(form));
    QVERIFY(w);
    for (const QRadioButton *option : w->findChildren<QRadioButton *>()) {
        const OptionCaption caption = optionCaption(*option);
        const QString what = option->objectName() + QLatin1Char(' ') + option->text();
        QVERIFY2(option->rect().contains(caption.area), qPrintable(what));
        QVERIFY2(widestWord(*option) * caption.squeeze <= caption.area.width(), qPrintable(what));
    }
    w->unload();
}

void CaptionTests::captionsThatFitAreNotSqueezed_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("option");
    QTest::newRow("Female") << "Form56"
                            << "Option7";
    QTest::newRow("two-line feet and inches") << "Form56"
                                              << "Option6";
    QTest::newRow("Lactating") << "Form55"
                               << "Option8";
    QTest::newRow("leading blank") << "Form54"
                                   << "Option8";
}

void CaptionTests::captionsThatFitAreNotSqueezed() {
    QFETCH(QString, form);
    QFETCH(QString, option);
    DesignedWindow *w = openWindow(qPrintable(form));
    QVERIFY(w);
    auto *button = w->findChild<QRadioButton *>(option);
    QVERIFY(button);
    const OptionCaption caption = optionCaption(*button);
    QCOMPARE(caption.squeeze, 1.0);
    QCOMPARE(caption.area.height(), button->height());
    w->unload();
}

// Every line of a label's caption shows down to its baseline; none runs past its
// right edge.
void CaptionTests::everyLabelShowsItsWholeCaption() {
    QFETCH(QString, form);
    DesignedWindow *w = openWindow(qPrintable(form));
    QVERIFY(w);
    for (const QLabel *label : w->findChildren<QLabel *>()) {
        // Table columns do not wrap: their dot leaders may run out of the label.
        if (!label->isVisibleTo(w) || !label->wordWrap() || label->text().isEmpty())
            continue;
        const QFontMetricsF metrics(label->font());
        if (label->width() < metrics.averageCharWidth())
            continue; // a hairline, designed to show no text
        const QRect area = label->contentsRect();
        const QRectF needed =
            metrics.boundingRect(QRectF(0, 0, area.width(), 1e6),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
        const QString what = label->objectName() + QStringLiteral(": ") + label->text();
        QVERIFY2(needed.width() <= area.width() + 0.5, qPrintable(what));
        QVERIFY2(needed.height() - metrics.descent() <= label->height() - 2 * label->frameWidth() + 0.5,
                 qPrintable(what));
    }
    w->unload();
}

QTEST_MAIN(CaptionTests)
#include "caption_tests.moc"
