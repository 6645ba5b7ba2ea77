#include "support/window_test.h"

#include "shell/control_text.h"
#include "shell/window_settings.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace tavelin;

// Whatever is typed into any box of any window, every button press ends
// without a crash (the sanitizer build runs this too).
class RobustnessTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void anyTextInEveryBoxThenEveryButton_data();
    void anyTextInEveryBoxThenEveryButton();
};

void RobustnessTests::anyTextInEveryBoxThenEveryButton_data() {
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("typed");
    const QList<QPair<const char *, QString>> inputs{
        {"empty", QString()},
        {"huge number", QString(20000, QLatin1Char('9'))},
        {"beyond double", QStringLiteral("1E400")},
        {"tiny", QStringLiteral("1E-400")},
        {"negative", QStringLiteral("-32769")},
        {"words", QStringLiteral("NaN inf -inf")},
        {"feet no inches", QStringLiteral("5'")},
        {"feet huge inches", QStringLiteral("9'") + QString(400, QLatin1Char('9'))},
        {"apostrophe only", QStringLiteral("'")},
        {"blanks and breaks", QStringLiteral(" \t\n\r ")},
        {"not ASCII", QStringLiteral("\u00e9\u4e2d\U0001F600\u200b")},
        {"signs", QStringLiteral("+-.E-E+.")},
    };
    for (const WindowSettings &settings : allWindowSettings()) {
        if (settings.id == WindowId::PlayAgain)
            continue; // opened only by the quiz, whose tests drive it
        for (const auto &[name, text] : inputs)
            QTest::newRow(qPrintable(nameOf(settings.id) + " " + name)) << settings.id << text;
    }
}

void RobustnessTests::anyTextInEveryBoxThenEveryButton() {
    QFETCH(WindowId, form);
    QFETCH(QString, typed);
    QPointer<DesignedWindow> w = openWindow(form);
    QVERIFY(w);
    for (QRadioButton *option : w->findChildren<QRadioButton *>())
        option->setChecked(true); // the last of each frame stays chosen
    for (QLineEdit *box : w->findChildren<QLineEdit *>())
        box->setText(typed);
    for (QPlainTextEdit *box : w->findChildren<QPlainTextEdit *>())
        if (!box->isReadOnly())
            box->setPlainText(typed);
    for (QTextEdit *box : w->findChildren<QTextEdit *>())
        if (!box->isReadOnly())
            setControlText(box, typed);
    // Several presses: a marker or result written by one is read by the next.
    for (int round = 0; round < 2; ++round) {
        QList<QPointer<QPushButton>> buttons;
        for (QPushButton *button : w->findChildren<QPushButton *>())
            buttons << button;
        for (const QPointer<QPushButton> &button : buttons) {
            if (button && button->isVisible() && button->isEnabled())
                button->click();
            settle();
        }
        if (!w)
            break;
    }
    if (w)
        w->unload();
    settle();
}

QTEST_MAIN(RobustnessTests)
#include "robustness_tests.moc"
