#pragma once

#include "shell/control_builder.h"
#include "shell/window_design.h"

#include <QRect>
#include <QTest>
#include <QWidget>
#include <span>

namespace tavelin::test {

// One control as the window's design table gives it, in twips.
struct ControlRow {
    const char *name;
    const char *container; // "" for the window's client area
    int left, top, width, height;
    const char *text;
};

inline void addControlRows(std::span<const ControlRow> rows) {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    for (const ControlRow &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(*row.container ? row.container
                                                                      : "clientArea")
                                << QRect(twipsToPixels(row.left), twipsToPixels(row.top),
                                         twipsToPixels(row.width), twipsToPixels(row.height))
                                << QString::fromUtf8(row.text);
}

// Checks the control named after the current data row against that row.
inline void verifyControlRow(QWidget *window) {
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    auto *control = window->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QVERIFY(control->parentWidget());
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(controlText(control), text);
}

} // namespace tavelin::test
