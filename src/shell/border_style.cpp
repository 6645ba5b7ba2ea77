#include "shell/border_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace tavelin {
namespace {

// Fusion's plain frame: one line of its outline grey, a shade lighter.
QColor plainBorder(const QPalette &palette) {
    return palette.color(QPalette::Window).darker(140).lighter(108);
}

} // namespace

BorderStyle::BorderStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void BorderStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const {
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element != PE_Frame || !frame || frame->lineWidth != 1) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QRect r = option->rect;
    if (option->state & State_Sunken) {
        // Shadow along the top and left, light along the bottom and right,
        // which take the corners they share.
        const QColor dark = option->palette.color(QPalette::Dark);
        const QColor light = option->palette.color(QPalette::Light);
        painter->fillRect(r.left(), r.top(), r.width() - 1, 1, dark);
        painter->fillRect(r.left(), r.top(), 1, r.height() - 1, dark);
        painter->fillRect(r.left(), r.bottom(), r.width(), 1, light);
        painter->fillRect(r.right(), r.top(), 1, r.height(), light);
        return;
    }
    const QColor line = plainBorder(option->palette);
    painter->fillRect(r.left(), r.top(), r.width(), 1, line);
    painter->fillRect(r.left(), r.bottom(), r.width(), 1, line);
    painter->fillRect(r.left(), r.top(), 1, r.height(), line);
    painter->fillRect(r.right(), r.top(), 1, r.height(), line);
}

} // namespace tavelin
