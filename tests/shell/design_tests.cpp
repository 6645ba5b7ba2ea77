// One test over every window's design: each named control the design lists
// exists, in its designed container, at its designed place and size. The
// designs come from the registry, so no test re-types them.
#include "support/window_test.h"

#include "shell/control_text.h"
#include "shell/fonts.h"
#include "shell/window_registry.h"

#include <QTabWidget>
#include <QTest>
#include <algorithm>

using namespace tavelin;

namespace {
QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

// Controls their window places at run time, on purpose: only their being
// there, in their container, is checked.
struct Placed {
    WindowId window;
    const char *control;
};
const Placed kPlacedAtRunTime[] = {
    {WindowId::ExerciseHeartRate, "Label2"}, // the subscript 2 of "VO2 max" follows its text
};

bool placedAtRunTime(WindowId window, const QString &control) {
    return std::ranges::any_of(kPlacedAtRunTime, [&](const Placed &p) {
        return p.window == window && control == QLatin1String(p.control);
    });
}

// Where a part's controls are: the client area, or the named page, chosen
// first so that a page built on first showing is built.
QWidget *partRoot(DesignedWindow *w, const DesignPart &part) {
    if (part.page.empty())
        return w->clientArea();
    auto *page = w->clientArea()->findChild<QWidget *>(QString::fromStdString(part.page));
    for (QWidget *up = page ? page->parentWidget() : nullptr; up; up = up->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(up)) {
            tabs->setCurrentWidget(page);
            break;
        }
    return page;
}
} // namespace

class DesignTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void everyControlAsDesigned_data();
    void everyControlAsDesigned();
};

void DesignTests::everyControlAsDesigned_data() {
    addEveryWindowRow();
}

void DesignTests::everyControlAsDesigned() {
    QFETCH(WindowId, form);
    DesignedWindow *w = openAnyWindow(form);
    QVERIFY(w);
    const std::vector<DesignPart> parts = WindowRegistry::instance().designs(form);
    QVERIFY(!parts.empty());
    for (const DesignPart &part : parts) {
        const WindowDesign &design = part.owned.design;
        QVERIFY(design.window);
        QCOMPARE(nameOf(*design.window), nameOf(form));
        QWidget *root = partRoot(w, part);
        QVERIFY2(root, part.page.c_str());
        settle();
        for (const ControlDesign &c : design.controls) {
            // Lines are drawn between end points, not placed in a box.
            if (c.name.empty() || c.kind == ControlKind::Line)
                continue;
            const QString control = text(c.name);
            const QList<QWidget *> found = root->findChildren<QWidget *>(control);
            QVERIFY2(found.size() == 1, qPrintable(control + " is not there once"));
            QWidget *widget = found.front();
            const QString container = c.container.empty() ? root->objectName() : text(c.container);
            QVERIFY2(widget->parentWidget(), qPrintable(control));
            QCOMPARE(widget->parentWidget()->objectName() + " > " + control,
                     container + " > " + control);
            // A caption or text given in the design shows as given (in a
            // symbol face, as that face's pictures; a box's line breaks as
            // plain new lines).
            if (!c.text.empty() && c.content.empty()) {
                const FontSpec font = c.font.value_or(design.font);
                QString designed = faceText(font.face, c.text);
                designed.replace(QLatin1String("\r\n"), QLatin1String("\n"));
                QCOMPARE(control + ": " + controlText(widget), control + ": " + designed);
            }
            if (placedAtRunTime(form, control))
                continue;
            const QRect designed(twipsToPixels(c.left), twipsToPixels(c.top),
                                 twipsToPixels(c.width), twipsToPixels(c.height));
            if (widget->geometry() != designed)
                QFAIL(qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, designed %6,%7 %8x%9")
                                     .arg(control)
                                     .arg(widget->x())
                                     .arg(widget->y())
                                     .arg(widget->width())
                                     .arg(widget->height())
                                     .arg(designed.x())
                                     .arg(designed.y())
                                     .arg(designed.width())
                                     .arg(designed.height())));
        }
    }
    w->unload();
    settle();
}

QTEST_MAIN(DesignTests)
#include "design_tests.moc"
