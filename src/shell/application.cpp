#include "shell/application.h"

#include "shell/border_style.h"
#include "shell/fonts.h"
#include "shell/pictures.h"

#include <QApplication>

namespace tavelin {

void setUpApplication(QApplication &app) {
    QApplication::setApplicationName(QStringLiteral("Tavelin"));
    QApplication::setStyle(new BorderStyle);
    QApplication::setWindowIcon(appIcon());
    QApplication::setFont(makeFont(kDefaultFont));
    // Hiding the last visible window (the Quit dialog's No) must not end the run.
    app.setQuitOnLastWindowClosed(false);
}

} // namespace tavelin
