#include "shell/pictures.h"

#include "shell/qt_text.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace tavelin {

QIcon appIcon() {
    static const QIcon icon = [] {
        QIcon i;
        i.addPixmap(picture(":/pictures/app_icon.svg"));
        i.addPixmap(picture(":/pictures/app_icon_16.svg"));
        return i;
    }();
    return icon;
}

QPixmap picture(std::string_view resource, QSize size) {
    QSvgRenderer renderer(toQString(resource));
    if (!renderer.isValid())
        return {};
    if (size.isEmpty())
        size = renderer.defaultSize();
    // Drawn at the screen's own density, so that it stays crisp when scaled.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return pixmap;
}

} // namespace tavelin
