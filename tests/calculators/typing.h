#pragma once

#include "shell/control_text.h"

#include <QString>
#include <QTest>
#include <QWidget>

namespace tavelin::test {

// Replaces a box's text as the user would: typed key by key where the test
// keyboard has the keys, pasted whole otherwise (emoji and other symbols).
inline void enterText(QWidget *box, const QString &text) {
    setControlText(box, QString());
    box->setFocus();
    bool typeable = true;
    for (QChar c : text)
        typeable = typeable && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (typeable)
        QTest::keyClicks(box, text);
    else
        setControlText(box, text);
}

} // namespace tavelin::test
