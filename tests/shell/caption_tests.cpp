#include "support/each_page.h"
#include "support/window_test.h"

#include "shell/control_builder.h"
#include "shell/control_text.h"
#include "shell/table_rule.h"
#include "shell/text_fitting.h"
#include "shell/widgets/whole_line_label.h"
#include "shell/widgets/wrapping_option_button.h"
#include "shell/window_settings.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <cstdint>

using namespace tavelin;

namespace {

// The ink of line `i` of a label's caption, in the coordinates of `client`.
QRectF lineInk(QLabel &label, const ShownCaption &shown, int i, const QWidget *client) {
    const QTextLine line = shown.fit.layout->lineAt(i);
    // Blanks ending a line have no ink, but would widen the measure.
    QString text = label.text().mid(line.textStart(), line.textLength());
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    qreal x = 0;
    if (label.alignment() & Qt::AlignRight)
        x = shown.area.width() - line.horizontalAdvance();
    else if (label.alignment() & Qt::AlignHCenter)
        x = (shown.area.width() - line.horizontalAdvance()) / 2;
    const QPointF baseline(shown.area.left() + x, shown.area.top() + line.y() + line.ascent());
    return QFontMetricsF(label.font())
        .tightBoundingRect(text)
        .translated(baseline + label.mapTo(client, QPoint(0, 0)));
}

// Every line a label shows lies whole within the label, descenders included,
// and none runs past its sides or its window's edges; lines are left out only
// where the height has no room for them. Returns what is wrong, or nothing.
QString cutText(QLabel &label, const QWidget *client) {
    if (!label.isVisible() || label.text().isEmpty() || label.property("tableColumn").toBool())
        return {};
    const std::optional<ShownCaption> shown = shownCaption(label);
    if (!shown)
        return QStringLiteral("not a label of the window's own kind");
    const TextFit &fit = shown->fit;
    const QRect area = shown->area;
    const QFontMetricsF metrics(label.font());
    if (label.width() < metrics.averageCharWidth())
        return {}; // a hairline, designed to show no text
    const QString what = label.objectName() + QStringLiteral(": ") + label.text();
    for (int i = 0; i < fit.shownLines; ++i) {
        const QTextLine line = fit.layout->lineAt(i);
        const QString text = label.text().mid(line.textStart(), line.textLength());
        if (line.naturalTextWidth() > area.width() + 0.5)
            return QStringLiteral("cut at the side: ") + what;
        const QRectF ink = lineInk(label, *shown, i, client);
        for (const QLabel *picture :
             label.parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (picture->pixmap().isNull() || !picture->isVisible())
                continue;
            const QRectF place(label.parentWidget()->mapTo(client, picture->pos()),
                               picture->size());
            // Letters keep a pixel of the picture's colour between them and it.
            if (ink.intersects(place.adjusted(-1, 0, 0, 0)))
                return QStringLiteral("line %1 touches the picture %2: ")
                           .arg(i + 1)
                           .arg(picture->objectName()) +
                       what;
        }
        // Ink wholly outside the window is out of sight by design, not cut.
        if (ink.intersects(client->rect()) && !QRectF(client->rect()).contains(ink))
            return QStringLiteral("line %1 cut by the window's edge: ").arg(i + 1) + what;
        const qreal top = area.top() + line.y();
        const qreal bottom = top + line.ascent() + line.descent();
        if (fit.shownLines == 1 && bottom > area.bottom() + 1) {
            // A lone line taller than the label: its letters still show whole.
            const QRectF ink = metrics.tightBoundingRect(text).translated(0, top + line.ascent());
            if (ink.top() < -0.5 || ink.bottom() > label.height() + 0.5)
                return QStringLiteral("lone line cut: ") + what;
        } else if (top < area.top() || bottom > area.bottom() + 1 + 0.01) {
            return QStringLiteral("line %1 cut: ").arg(i + 1) + what;
        }
    }
    if (fit.shownLines < fit.lineCount) {
        // The next line could not stand whole below the shown ones, even closed up.
        const qreal pitch = std::floor(metrics.lineSpacing());
        if (fit.shownLines * pitch + metrics.height() <= area.height())
            return QStringLiteral("a line with room left out: ") + what;
    }
    return {};
}

// Counts the font changes of the widgets it watches.
class FontChanges : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        count += event->type() == QEvent::FontChange ? 1 : 0;
        return false;
    }
};

// Where a rule of a two-cell design runs, in pixels: from x1 to x2, `below`
// the first cell's bottom.
struct RuleAt {
    int x1, x2, below;
};

double widestWord(const QRadioButton &option) {
    const QFontMetricsF metrics(option.font());
    double widest = 0;
    for (const QString &word : option.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

} // namespace

Q_DECLARE_METATYPE(RuleAt)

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
    void noLabelTextIsCutAtItsEdges_data() { everyOptionCaptionShowsWhole_data(); }
    void noLabelTextIsCutAtItsEdges();
    void resultsAreNotCutInTheirBorderedLabels();
    void cellsOfOneRowShareTheirLinePositions_data() { everyOptionCaptionShowsWhole_data(); }
    void cellsOfOneRowShareTheirLinePositions();
    void boxTextKeepsClearOfTheWindowsRightEdge_data() { everyOptionCaptionShowsWhole_data(); }
    void boxTextKeepsClearOfTheWindowsRightEdge();
    void paintingFitsNothingAndChangesNoFont_data() { everyOptionCaptionShowsWhole_data(); }
    void paintingFitsNothingAndChangesNoFont();
    void writingIntoOneCellRefitsItsRow_data();
    void writingIntoOneCellRefitsItsRow();
};

void CaptionTests::everyOptionCaptionShowsWhole_data() {
    QTest::addColumn<WindowId>("form");
    for (const WindowSettings &settings : allWindowSettings()) {
        if (settings.id == WindowId::PlayAgain)
            continue; // opened only by the quiz
        QTest::newRow(qPrintable(nameOf(settings.id))) << settings.id;
    }
}

void CaptionTests::everyOptionCaptionShowsWhole() {
    QFETCH(WindowId, form);
    DesignedWindow *w = openWindow(form);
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
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("option");
    QTest::newRow("Female") << WindowId::EnergyRequirements << "Option7";
    QTest::newRow("two-line feet and inches") << WindowId::EnergyRequirements << "Option6";
    QTest::newRow("Lactating") << WindowId::VitaminMineralRequirements << "Option8";
    QTest::newRow("leading blank") << WindowId::BasalMetabolicRate << "Option8";
}

void CaptionTests::captionsThatFitAreNotSqueezed() {
    QFETCH(WindowId, form);
    QFETCH(QString, option);
    DesignedWindow *w = openWindow(form);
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
    QFETCH(WindowId, form);
    DesignedWindow *w = openWindow(form);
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
        QVERIFY2(needed.height() - metrics.descent() <=
                     label->height() - 2 * label->frameWidth() + 0.5,
                 qPrintable(what));
    }
    w->unload();
}

void CaptionTests::noLabelTextIsCutAtItsEdges() {
    QFETCH(WindowId, form);
    DesignedWindow *w = openWindow(form);
    QVERIFY(w);
    test::onEachPage(w, [&] {
        for (QLabel *label : w->findChildren<QLabel *>()) {
            const QString fault = cutText(*label, w->clientArea());
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    });
    w->unload();
}

// A multi-line box that runs up to or past its window's right edge wraps its
// text 2 px short of that edge, as labels keep theirs.
void CaptionTests::boxTextKeepsClearOfTheWindowsRightEdge() {
    QFETCH(WindowId, form);
    DesignedWindow *w = openWindow(form);
    QVERIFY(w);
    const QWidget *client = w->clientArea();
    test::onEachPage(w, [&] {
        for (QAbstractScrollArea *box : w->findChildren<QAbstractScrollArea *>()) {
            const QTextDocument *document = nullptr;
            if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
                document = plain->document();
            else if (auto *rich = qobject_cast<QTextEdit *>(box))
                document = rich->document();
            if (!document || !box->isVisible() ||
                box->mapTo(client, QPoint(0, 0)).x() >= client->width())
                continue;
            const QWidget *view = box->viewport();
            const qreal textRight =
                view->mapTo(client, QPoint(view->width(), 0)).x() - document->documentMargin();
            QVERIFY2(textRight <= client->width() - 2, qPrintable(box->objectName()));
        }
    });
    w->unload();
}

// The values of the requirements window come into short bordered labels,
// one line each, at the top of the label as designed, clear of the borders.
void CaptionTests::resultsAreNotCutInTheirBorderedLabels() {
    DesignedWindow *w = openWindow(WindowId::VitaminMineralRequirements);
    QVERIFY(w);
    choose(w, "Option1");
    setText(w, "Text1", QStringLiteral("30"));
    choose(w, "Option6");
    click(w, "Command1");
    auto *value = w->findChild<QLabel *>(QStringLiteral("Label67"));
    QVERIFY(value);
    QVERIFY(!value->text().isEmpty());
    const std::optional<ShownCaption> shown = shownCaption(*value);
    QVERIFY(shown);
    QCOMPARE(shown->fit.shownLines, 1);
    QCOMPARE(shown->fit.layout->lineAt(0).y(), 0.0);
    QCOMPARE(shown->area.top(), value->frameWidth());
    for (QLabel *label : w->findChildren<QLabel *>()) {
        const QString fault = cutText(*label, w->clientArea());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Results are fitted as they are written, as captions are when the
        // window is built: the widest keep clear of their borders.
        if (label->frameWidth() > 0 && !label->text().isEmpty())
            QVERIFY2(shownCaption(*label)->fit.showsWhole(), qPrintable(label->text()));
    }
    w->unload();
}

// Labels side by side at one top, in one face, keep their lines level, also
// where one closes its lines up to fit: in the designs every such pair is a
// table row or shows lines at the usual spacing.
void CaptionTests::cellsOfOneRowShareTheirLinePositions() {
    QFETCH(WindowId, form);
    DesignedWindow *w = openWindow(form);
    QVERIFY(w);
    const auto labels = w->clientArea()->findChildren<QLabel *>();
    for (QLabel *cell : labels) {
        for (QLabel *other : labels) {
            if (other == cell || other->parentWidget() != cell->parentWidget() ||
                other->y() != cell->y() ||
                other->font().pointSizeF() != cell->font().pointSizeF() ||
                other->font().family() != cell->font().family() || !cell->isVisible() ||
                !other->isVisible() || cell->property("tableColumn").toBool())
                continue;
            const auto one = shownCaption(*cell);
            const auto two = shownCaption(*other);
            if (!one || !two)
                continue; // a picture
            const int lines = std::min(one->fit.shownLines, two->fit.shownLines);
            for (int i = 1; i < lines; ++i)
                QVERIFY2(
                    one->area.top() + one->fit.layout->lineAt(i).y() ==
                        two->area.top() + two->fit.layout->lineAt(i).y(),
                    qPrintable(cell->objectName() + QStringLiteral(" and ") + other->objectName()));
        }
    }
    w->unload();
}

// What a window shows is decided before it paints: drawing every control
// again asks the fitting nothing and changes no font.
void CaptionTests::paintingFitsNothingAndChangesNoFont() {
    QFETCH(WindowId, form);
    DesignedWindow *w = openWindow(form);
    QVERIFY(w);
    test::onEachPage(w, [&] {
        FontChanges changes;
        for (QWidget *control : w->findChildren<QWidget *>())
            control->installEventFilter(&changes);
        const std::uint64_t asked = fittingQuestionsAsked();
        w->repaint();
        w->grab(); // every control, seen or hidden behind another
        QCOMPARE(fittingQuestionsAsked(), asked);
        QCOMPARE(changes.count, 0);
    });
    w->unload();
}

void CaptionTests::writingIntoOneCellRefitsItsRow_data() {
    QTest::addColumn<QList<RuleAt>>("rules");
    QTest::addColumn<int>("secondTop"); // pixels below the first cell's top
    QTest::addColumn<bool>("oneRow");
    // The cells are 60 px wide, 70 px apart.
    QTest::newRow("one rule under both") << QList<RuleAt>{{0, 140, 2}} << 0 << true;
    QTest::newRow("no rule") << QList<RuleAt>{} << 0 << false;
    QTest::newRow("a rule under the first only") << QList<RuleAt>{{0, 60, 2}} << 0 << false;
    QTest::newRow("each on a rule of its own")
        << QList<RuleAt>{{0, 60, 2}, {70, 140, 4}} << 0 << false;
    QTest::newRow("one rule, tops apart") << QList<RuleAt>{{0, 140, 2}} << 1 << false;
}

// Captions side by side that one rule closes are the cells of a table row:
// where one needs its lines closed up to show them all, the other closes
// its lines up too, as soon as the text is written, without a paint.
// Captions that merely stand at one height are no row.
void CaptionTests::writingIntoOneCellRefitsItsRow() {
    QFETCH(QList<RuleAt>, rules);
    QFETCH(int, secondTop);
    QFETCH(bool, oneRow);
    const QString crowded = QStringLiteral("one two three four five six seven eight nine ten");
    const QFont font = makeFont(kDefaultFont);
    // A height whose last line shows only closed up.
    int height = 0;
    for (int h = 20; h < 80 && height == 0; ++h)
        if (fitText(font, crowded, QSizeF(60, h), Fitting::WrappedLines, 1).closedUp)
            height = h;
    QVERIFY(height > 0);
    WindowDesign design{.controls = {}};
    const auto cell = [&](std::string_view name, int left, int top) {
        design.controls.push_back({.kind = ControlKind::Label,
                                   .name = name,
                                   .left = left * 15,
                                   .top = top * 15,
                                   .width = 60 * 15,
                                   .height = height * 15,
                                   .text = "short"});
    };
    cell("Label1", 0, 0);
    cell("Label2", 70, secondTop);
    const std::array<std::array<std::string_view, 2>, 2> names{
        {{"Line1", "Line2"}, {"Line3", "Line4"}}};
    for (qsizetype i = 0; i < rules.size(); ++i) {
        const RuleAt &r = rules[i];
        const int y = (height + r.below) * 15;
        addTableRule(design, {names[std::size_t(i)][0], names[std::size_t(i)][1], r.x1 * 15, y,
                              r.x2 * 15, y});
    }
    QWidget client;
    client.resize(200, 200);
    buildControls(design, &client);
    auto *first = client.findChild<QLabel *>(QStringLiteral("Label1"));
    auto *second = client.findChild<QLabel *>(QStringLiteral("Label2"));
    QVERIFY(first && second);
    QVERIFY(!shownCaption(*second)->fit.closedUp);
    setControlText(first, crowded);
    QVERIFY(shownCaption(*first)->fit.closedUp);
    QCOMPARE(shownCaption(*second)->fit.closedUp, oneRow);
    // Emptied again, the row opens up again.
    setControlText(first, QString());
    QVERIFY(!shownCaption(*second)->fit.closedUp);
}

QTEST_MAIN(CaptionTests)
#include "caption_tests.moc"
