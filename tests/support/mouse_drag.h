#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tavelin::test {

// A move with the left button held, as the platform reports one during a
// drag (QTest's own moves carry no buttons).
inline void moveWithButtonHeld(QWidget *target, QPoint pos) {
    QMouseEvent move(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

} // namespace tavelin::test
