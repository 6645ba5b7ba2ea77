#include "support/window_test.h"

#include "shell/line_control.h"
#include "shell/widgets/frame_box.h"

#include <QFontMetrics>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>

using namespace tavelin;

namespace {

// What a control covers in its frame: a line covers its stroke alone, not the
// margin of the widget that draws it.
QRect covered(const QWidget *control) {
    if (auto *line = qobject_cast<const LineControl *>(control)) {
        const int half = line->lineWidth() / 2;
        const QRect ends = QRect(line->line().p1(), line->line().p2()).normalized();
        return ends.adjusted(-half, -half, line->lineWidth() - half - 1,
                             line->lineWidth() - half - 1);
    }
    return control->geometry();
}

// Every frame among `area`'s children: its top edge runs through its caption's
// line, and what it holds stays clear of that edge (or lies wholly outside the
// frame, where the design may put a control out of sight).
void checkFrames(QWidget *area, const QString &where) {
    for (QGroupBox *box : area->findChildren<QGroupBox *>()) {
        const QString frameName = where + QLatin1Char(' ') + box->objectName();
        auto *frame = qobject_cast<FrameBox *>(box);
        QVERIFY2(frame, qPrintable(frameName + " is not drawn as a frame"));
        const int line = QFontMetrics(frame->font()).height();
        const int edge = frame->topEdgeY();
        // The grey row and the white one below it straddle the line's middle.
        QVERIFY2(std::abs(2 * (edge + 1) - line) <= 3,
                 qPrintable(frameName +
                            QStringLiteral(": edge at %1 of a %2 px line").arg(edge).arg(line)));
        if (!frame->title().isEmpty()) {
            const QRect caption = frame->captionRect();
            QVERIFY2(caption.top() <= edge && edge + 1 <= caption.bottom(), qPrintable(frameName));
            QVERIFY2(caption.left() > 1 && caption.left() < 16, qPrintable(frameName));
        }
        for (QWidget *child : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect held = covered(child);
            if (!held.intersects(frame->rect()))
                continue;
            QVERIFY2(held.top() > edge + 1,
                     qPrintable(frameName + QStringLiteral(": %1 at y %2, edge at %3")
                                                .arg(child->objectName())
                                                .arg(held.top())
                                                .arg(edge)));
        }
    }
}

} // namespace

// Frames have their captions set into their top edges, clear of what they hold.
class FrameTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void everyFrameSetsItsCaptionIntoItsEdge_data();
    void everyFrameSetsItsCaptionIntoItsEdge();
    void edgeStandsAsHighWithoutACaption();
};

void FrameTests::everyFrameSetsItsCaptionIntoItsEdge_data() {
    addEveryWindowRow();
}

void FrameTests::everyFrameSetsItsCaptionIntoItsEdge() {
    QFETCH(WindowId, form);
    DesignedWindow *w = openAnyWindow(form);
    QVERIFY(w);
    if (auto *tabs = w->findChild<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            settle();
            checkFrames(tabs->currentWidget(), nameOf(form) + QLatin1Char(' ') + tabs->tabText(i));
            if (QTest::currentTestFailed())
                return;
        }
    }
    checkFrames(w, nameOf(form));
}

void FrameTests::edgeStandsAsHighWithoutACaption() {
    for (const qreal points : {6.75, 8.25, 9.75, 12.0}) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(points);
        FrameBox captioned(QStringLiteral("Weight "));
        FrameBox bare(QString{});
        captioned.setFont(font);
        bare.setFont(font);
        QCOMPARE(bare.topEdgeY(), captioned.topEdgeY());
        QVERIFY(bare.captionRect().isEmpty());
        QVERIFY(!captioned.captionRect().isEmpty());
    }
}

QTEST_MAIN(FrameTests)
#include "frame_tests.moc"
