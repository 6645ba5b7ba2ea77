#pragma once

#include <QCoreApplication>
#include <QTabWidget>
#include <QTest>

namespace tavelin::test {

// Runs `check` with each page of the window's tab widget current in turn, or
// once where the window has no tabs; stops at the first failure.
template <class Check> void onEachPage(QWidget *window, Check check) {
    auto *tabs = window->findChild<QTabWidget *>();
    for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
        if (tabs) {
            tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
        }
        check();
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace tavelin::test
