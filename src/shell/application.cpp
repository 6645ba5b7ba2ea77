#include "shell/application.h"

#include "shell/fonts.h"
#include "shell/pictures.h"

#include <QApplication>
#include <QStyleFactory>

namespace tavelin {

void setUpApplication(QApplication &app) {
    QApplication::setApplicationName(QStringLiteral("Tavelin"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(appIcon());
    QApplication::setFont(makeFont(kDefaultFont));
    // Hiding the last visible window (the Quit dialog's No) must not end the run.
    app.setQuitOnLastWindowClosed(false);
}

} // namespace tavelin
