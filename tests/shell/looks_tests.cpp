#include "support/each_page.h"
#include "support/window_test.h"

#include "shell/colours.h"
#include "shell/control_builder.h"
#include "shell/fonts.h"
#include "shell/table_rule.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

using namespace tavelin;

namespace {

// The style option a button paints itself with.
struct OptionOf : QPushButton {
    static QStyleOptionButton of(const QPushButton *button) {
        QStyleOptionButton option;
        (button->*&OptionOf::initStyleOption)(&option);
        return option;
    }
};

bool showsDefaultOutline(QWidget *button) {
    return OptionOf::of(qobject_cast<QPushButton *>(button)).features &
           QStyleOptionButton::DefaultButton;
}

// `widget` drawn at `ratio` device pixels a pixel, on black.
QImage drawnAt(QWidget &widget, qreal ratio) {
    QImage image(widget.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    widget.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// How many pixels wide the border `control` draws along each side; 0 for none.
int borderWidth(QWidget *control) {
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return box->hasFrame() ? 1 : 0;
    if (auto *frame = qobject_cast<QFrame *>(control))
        return frame->frameShape() == QFrame::NoFrame ? 0 : frame->frameWidth();
    return 0;
}

// At twice the scale each line of a border is the line drawn at 1x, two
// device pixels thick, whole on every side: no hairline, nothing from
// inside showing through. Judged across the middle of each side. Returns
// what is wrong, or nothing.
QString borderFault(QWidget *control) {
    const int lines = borderWidth(control);
    if (lines == 0 || control->width() <= 2 * lines || control->height() <= 2 * lines)
        return {};
    const QImage once = drawnAt(*control, 1);
    const QImage twice = drawnAt(*control, 2);
    const int w = control->width();
    const int h = control->height();
    struct Side {
        const char *name;
        QPoint start; // the outermost pixel at 1x, across the middle of the side
        QPoint inward;
    };
    const Side sides[] = {{"left", {0, h / 2}, {1, 0}},
                          {"right", {w - 1, h / 2}, {-1, 0}},
                          {"top", {w / 2, 0}, {0, 1}},
                          {"bottom", {w / 2, h - 1}, {0, -1}}};
    for (const Side &side : sides) {
        for (int k = 0; k < lines; ++k) {
            const QPoint at = side.start + k * side.inward;
            const QColor line = once.pixelColor(at);
            // The two device pixels that pixel covers across the side.
            const QPoint step(std::abs(side.inward.x()), std::abs(side.inward.y()));
            const QColor first = twice.pixelColor(2 * at);
            const QColor second = twice.pixelColor(2 * at + step);
            if (first != line || second != line)
                return control->objectName() +
                       QStringLiteral(": %1 border line %2 is %3 at 1x, %4 and %5 at 2x")
                           .arg(QLatin1String(side.name))
                           .arg(k + 1)
                           .arg(line.name(), first.name(), second.name());
        }
    }
    return {};
}

// The colour most of `image` has: what a label paints where it has no ink.
QRgb commonest(const QImage &image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int count = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > count)
            std::tie(most, count) = std::tuple(it.key(), it.value());
    return most;
}

// The device row, in `label`'s own device pixels at `ratio`, where a rule
// beneath it starts: the first row below its top (down to the row just below
// it) that its container shows mostly in the rules' grey across the label.
// Found in the container's picture, whatever drew the rule.
std::optional<int> ruleRowBeneath(const QLabel &label, const QImage &container, qreal ratio) {
    const QColor grey = colourFromBgr(kGrey);
    const QRect place = label.geometry();
    const int left = int(place.left() * ratio);
    const int right = std::min(int((place.right() + 1) * ratio), container.width());
    if (right - left < 4)
        return std::nullopt;
    const int top = int(place.top() * ratio);
    const int bottom = std::min(int((place.bottom() + 2) * ratio), container.height());
    for (int y = std::max(0, top + 1); y < bottom; ++y) {
        int onRule = 0;
        for (int x = std::max(0, left); x < right; ++x)
            onRule += container.pixelColor(x, y) == grey ? 1 : 0;
        if (onRule * 4 >= (right - left) * 3)
            return y - top;
    }
    return std::nullopt;
}

// Every label of `window` with a rule beneath it, and where the rule starts,
// at `ratio`.
std::vector<std::pair<QLabel *, int>> labelsOnRules(DesignedWindow *window, qreal ratio) {
    std::vector<std::pair<QLabel *, int>> found;
    std::map<QWidget *, QImage> drawn;
    for (QLabel *label : window->clientArea()->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        QWidget *container = label->parentWidget();
        if (!drawn.contains(container))
            drawn.emplace(container, drawnAt(*container, ratio));
        if (const auto row = ruleRowBeneath(*label, drawn.at(container), ratio))
            found.emplace_back(label, *row);
    }
    return found;
}

// A label's letters stop at least a device pixel above the rule starting
// `ruleRow` device rows below its top, at `ratio` device pixels a pixel.
// Returns what is wrong, or nothing.
QString inkOnRule(QLabel &label, int ruleRow, qreal ratio) {
    const QImage image = drawnAt(label, ratio);
    const QRgb background = commonest(image);
    const int clear = ruleRow - 1;
    for (int y = std::max(0, clear); y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                return QStringLiteral("%1 at %2x: ink %3 device rows below the clear row: %4")
                    .arg(label.objectName())
                    .arg(ratio)
                    .arg(y - clear)
                    .arg(label.text());
    return {};
}

// The device row most columns of a one-line caption end their ink on: its
// baseline (descenders go below it, but in few columns).
int baselineRow(QLabel &label, qreal ratio) {
    const QImage image = drawnAt(label, ratio);
    const int background = qGray(commonest(image));
    std::map<int, int> ends;
    for (int x = 0; x < image.width(); ++x)
        for (int y = image.height() - 1; y >= 0; --y)
            if (std::abs(qGray(image.pixel(x, y)) - background) > 96) {
                ++ends[y];
                break;
            }
    return std::ranges::max_element(ends, {}, [](const auto &end) { return end.second; })->first;
}

// Two blanks as `font` lays them out between letters.
qreal twoBlanks(const QFont &font) {
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(QStringLiteral("x  x")) -
           metrics.horizontalAdvance(QStringLiteral("xx"));
}

} // namespace

class LooksTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void defaultOutlineOnlyWhereEnterPressesTheButton();
    void tableRuleAtTwiceTheScaleIsTheSameRuleTwiceAsThick();
    void menuBarFootAtTwiceTheScaleIsTheSameFootTwiceAsBig_data();
    void menuBarFootAtTwiceTheScaleIsTheSameFootTwiceAsBig();
    void everyBorderIsWholeLinesAtTwiceTheScale_data() { addEveryWindowRow(); }
    void everyBorderIsWholeLinesAtTwiceTheScale();
    void scrollingArticleHasASunkenBorder();
    void lettersKeepClearOfTheRuleBeneathThem_data() { addEveryWindowRow(); }
    void lettersKeepClearOfTheRuleBeneathThem();
    void captionsOnOneRuleShareTheirBaseline_data() { addEveryWindowRow(); }
    void captionsOnOneRuleShareTheirBaseline();
    void textsAligningByBlanks_data();
    void textsAligningByBlanks();
    void blanksAreAtLeastAsWideAsTheDesignFacesBlank_data();
    void blanksAreAtLeastAsWideAsTheDesignFacesBlank();
    void faceColourIsTheWindowsGreyOnALightGreyWindow();
    void picturesNameOneInstalledFamily();
};

void LooksTests::defaultOutlineOnlyWhereEnterPressesTheButton() {
    // No default button here: with the focus in a box, no button is outlined.
    DesignedWindow *bmr = openFromMenu("bmr", WindowId::BasalMetabolicRate);
    QVERIFY(QTest::qWaitForWindowActive(bmr));
    QCOMPARE(QApplication::focusWidget(), control(bmr, "Text1"));
    QVERIFY(!showsDefaultOutline(control(bmr, "Command1")));
    QVERIFY(!showsDefaultOutline(control(bmr, "Command2")));
    // The button with the focus is, as Enter presses it.
    control(bmr, "Command2")->setFocus();
    settle();
    QVERIFY(showsDefaultOutline(control(bmr, "Command2")));
    QVERIFY(!showsDefaultOutline(control(bmr, "Command1")));
    control(bmr, "Text2")->setFocus();
    settle();
    QVERIFY(!showsDefaultOutline(control(bmr, "Command1")));
    QVERIFY(!showsDefaultOutline(control(bmr, "Command2")));
}

void LooksTests::tableRuleAtTwiceTheScaleIsTheSameRuleTwiceAsThick() {
    WindowDesign design{.controls = {}};
    addTableRule(design, {"Line1", "Line2", 0, 300, 1500, 300});
    addTableRule(design, {"Line3", "Line4", 750, 0, 750, 600});
    QWidget client;
    client.resize(twipsToPixels(1500) + 4, twipsToPixels(600) + 4);
    buildControls(design, &client);
    const QImage once = drawnAt(client, 1);
    const QImage twice = drawnAt(client, 2);
    QCOMPARE(twice, once.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // At 1x: grey above, white on the line's own row.
    const int y = twipsToPixels(300);
    QCOMPARE(once.pixelColor(20, y - 1), QColor(0x80, 0x80, 0x80));
    QCOMPARE(once.pixelColor(20, y), QColor(Qt::white));
}

void LooksTests::menuBarFootAtTwiceTheScaleIsTheSameFootTwiceAsBig_data() {
    QTest::addColumn<bool>("quiz");
    QTest::newRow("main window") << false;
    QTest::newRow("Form36") << true;
}

// The bar's bottom line and the row above it, across titles and the gaps
// between them: at 2x the 1x rows, each twice as thick, with no break.
void LooksTests::menuBarFootAtTwiceTheScaleIsTheSameFootTwiceAsBig() {
    QFETCH(bool, quiz);
    QWidget *window = quiz ? static_cast<QWidget *>(openAnyWindow(WindowId::Quiz)) : mainWindow();
    QVERIFY(window);
    auto *bar = window->findChild<QMenuBar *>();
    QVERIFY(bar && bar->isVisible());
    const QImage once = drawnAt(*bar, 1);
    const QImage twice = drawnAt(*bar, 2);
    const QImage foot = once.copy(0, once.height() - 2, once.width(), 2);
    const QImage doubled =
        foot.scaled(foot.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QCOMPARE(twice.copy(0, twice.height() - 4, twice.width(), 4), doubled);
    QVERIFY(foot.pixelColor(0, 1) != foot.pixelColor(0, 0)); // a line there at all
}

void LooksTests::everyBorderIsWholeLinesAtTwiceTheScale() {
    QFETCH(WindowId, form);
    DesignedWindow *w = openAnyWindow(form);
    QVERIFY(w);
    test::onEachPage(w, [&] {
        for (QWidget *control : w->clientArea()->findChildren<QWidget *>()) {
            if (!control->isVisible())
                continue;
            const QString fault = borderFault(control);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    });
}

// Shadow along the top and left, light along the bottom and right, in the
// colours that show on the article's grey; judged across the middle of each side.
void LooksTests::scrollingArticleHasASunkenBorder() {
    DesignedWindow *protein = openWindow(WindowId::Protein);
    QVERIFY(protein);
    QWidget *article = control(protein, "Text1");
    QVERIFY(article);
    const QImage image = drawnAt(*article, 1);
    const int w = image.width();
    const int h = image.height();
    const QColor shadow(0x80, 0x80, 0x80);
    const QColor light(Qt::white);
    QCOMPARE(image.pixelColor(0, h / 2), shadow);
    QCOMPARE(image.pixelColor(w / 2, 0), shadow);
    QCOMPARE(image.pixelColor(w - 1, h / 2), light);
    QCOMPARE(image.pixelColor(w / 2, h - 1), light);
    QCOMPARE(image.pixelColor(1, h / 2), QColor(0xC0, 0xC0, 0xC0));
}

void LooksTests::lettersKeepClearOfTheRuleBeneathThem() {
    QFETCH(WindowId, form);
    DesignedWindow *w = openAnyWindow(form);
    QVERIFY(w);
    test::onEachPage(w, [&] {
        for (const qreal ratio : {1.0, 2.0})
            for (const auto &[label, ruleRow] : labelsOnRules(w, ratio)) {
                const QString fault = inkOnRule(*label, ruleRow, ratio);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            }
    });
}

// One-line captions side by side on one rule (headings over a header rule)
// stand on one baseline, whichever of them has letters that reach below it.
void LooksTests::captionsOnOneRuleShareTheirBaseline() {
    QFETCH(WindowId, form);
    DesignedWindow *w = openAnyWindow(form);
    QVERIFY(w);
    test::onEachPage(w, [&] {
        for (const qreal ratio : {1.0, 2.0}) {
            std::map<std::tuple<QWidget *, int, int>, std::pair<QLabel *, int>> firstOfRow;
            for (const auto &[label, ruleRow] : labelsOnRules(w, ratio)) {
                if (label->text().contains(QLatin1Char('\n')) ||
                    QFontMetricsF(label->font()).horizontalAdvance(label->text()) > label->width())
                    continue; // one line only
                const auto key = std::tuple(label->parentWidget(), label->y(), ruleRow);
                const int baseline = baselineRow(*label, ratio);
                const auto [first, added] = firstOfRow.try_emplace(key, label, baseline);
                QVERIFY2(added || first->second.second == baseline,
                         qPrintable(QStringLiteral("%1 and %2 at %3x: baselines %4 and %5")
                                        .arg(first->second.first->text(), label->text())
                                        .arg(ratio)
                                        .arg(first->second.second)
                                        .arg(baseline)));
            }
        }
    });
}

void LooksTests::textsAligningByBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("aligns");
    QTest::newRow("columns of a header") << " Exercise      10 mins   60 mins" << true;
    QTest::newRow("run at the start") << "  yields 37 kilojoules" << true;
    QTest::newRow("figures padded") << "1407 kj / 338 cal\n  185 kj /   44 cal" << true;
    QTest::newRow("single blanks") << "one blank between words" << false;
    QTest::newRow("run ending a line") << "Vegetables, fruit     \nnext line" << false;
    QTest::newRow("run ending the text") << "Not More than  " << false;
    QTest::newRow("empty") << "" << false;
}

void LooksTests::textsAligningByBlanks() {
    QFETCH(QString, text);
    QFETCH(bool, aligns);
    QCOMPARE(alignsByBlanks(text), aligns);
}

void LooksTests::blanksAreAtLeastAsWideAsTheDesignFacesBlank_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("least"); // pixels a blank, 0 where the face keeps its own
    QTest::newRow("bold 9.75") << 9.75 << true << "MS Sans Serif" << 4.0;
    QTest::newRow("bold 8.25") << 8.25 << true << "MS Sans Serif" << 4.0;
    QTest::newRow("regular 8.25") << 8.25 << false << "MS Sans Serif" << 3.0;
    QTest::newRow("regular 9.75") << 9.75 << false << "MS Sans Serif" << 3.0;
    QTest::newRow("larger sizes keep their own") << 14.25 << true << "MS Sans Serif" << 0.0;
    QTest::newRow("other faces keep their own") << 6.75 << false << "MS Serif" << 0.0;
}

void LooksTests::blanksAreAtLeastAsWideAsTheDesignFacesBlank() {
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QString, face);
    QFETCH(double, least);
    const std::string faceName = face.toStdString();
    const FontSpec wanted{.face = faceName, .points = points, .bold = bold};
    const QFont own = makeFont(wanted);
    const QFont font = withDesignBlanks(own, wanted);
    if (least == 0) {
        QCOMPARE(font, own);
        return;
    }
    // As wide as the design's blank where the substitute's is narrower,
    // never narrowed where it is wider; the other characters spaced alike.
    const qreal extra = std::max(0.0, least - twoBlanks(own) / 2);
    QVERIFY(qAbs(twoBlanks(font) - twoBlanks(own) - 2 * extra) < 0.05);
    QVERIFY(qAbs(QFontMetricsF(font).horizontalAdvance(QStringLiteral("Exercise")) -
                 QFontMetricsF(own).horizontalAdvance(QStringLiteral("Exercise")) - 8 * extra) <
            0.1);
}

void LooksTests::faceColourIsTheWindowsGreyOnALightGreyWindow() {
    const QColor grey(0xC0, 0xC0, 0xC0);
    DesignedWindow *vitamins = openFromMenu("Enma", WindowId::VitaminMineralRequirements);
    QVERIFY(vitamins);
    QCOMPARE(control(vitamins, "Frame12")->palette().color(QPalette::Window), grey);
    QCOMPARE(control(vitamins, "Command1")->palette().color(QPalette::Button), grey);
    vitamins->unload();
    settle();
    // Elsewhere the face colour stays the platform's.
    DesignedWindow *table = openFromMenu("eeve", WindowId::ExerciseEnergy);
    QVERIFY(table);
    QCOMPARE(control(table, "Command1")->palette().color(QPalette::Button),
             QGuiApplication::palette().color(QPalette::Button));
}

void LooksTests::picturesNameOneInstalledFamily() {
    // The picture renderer takes a font list for one family's name and
    // falls back to a wider face; every picture names a single family.
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    int named = 0;
    QDirIterator pictures(QStringLiteral(":/pictures"), {QStringLiteral("*.svg")});
    while (pictures.hasNext()) {
        QFile file(pictures.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &m : family.globalMatch(svg)) {
            QVERIFY2(QFontDatabase::hasFamily(m.captured(1)), qPrintable(file.fileName()));
            ++named;
        }
    }
    QVERIFY(named > 0);
}

QTEST_MAIN(LooksTests)
#include "looks_tests.moc"
