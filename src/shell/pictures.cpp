#include "shell/pictures.h"

#include "data/design_fault.h"
#include "shell/qt_text.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace tavelin {

QIcon appIcon() {
    static const QIcon icon = [] {
        QIcon i;
        for (std::string_view resource :
             {":/pictures/app_icon.svg", ":/pictures/app_icon_16.svg"}) {
            const QPixmap pixmap = picture(resource);
            // Every window shows it, so it names the program as the window.
            if (pixmap.isNull())
                designFault(
                    QStringLiteral("Tavelin"),
                    QStringLiteral("the program icon %1 does not exist").arg(toQString(resource)));
            i.addPixmap(pixmap);
        }
        return i;
    }();
    return icon;
}

QPixmap picture(std::string_view resource, QSize size) {
    // Drawn at the screen's own density, so that it stays crisp when scaled;
    // kept once drawn, since windows open again and again with the same pictures.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QString key = QStringLiteral("%1@%2x%3*%4")
                            .arg(toQString(resource))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QSvgRenderer renderer(toQString(resource));
    if (!renderer.isValid())
        return {};
    if (size.isEmpty())
        size = renderer.defaultSize();
    pixmap = QPixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace tavelin
