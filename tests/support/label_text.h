#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace tavelin::test {

// The lines a label shows: its caption broken at its line breaks and wrapped
// at word boundaries within its width.
inline QStringList shownLines(const QLabel *label) {
    const QFontMetrics metrics(label->font());
    QStringList lines;
    for (const QString &paragraph : label->text().split(QLatin1Char('\n'))) {
        QString line;
        for (const QString &word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > label->width()) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines;
}

// Every line of the caption shows within the label; the substitute face may
// cut off the lowest pixels of the last line's descenders, not a whole line.
inline bool fitsItsLabel(const QLabel *label) {
    const QFontMetrics metrics(label->font());
    const QRect needed = metrics.boundingRect(label->rect(), label->alignment() | Qt::TextWordWrap,
                                              label->text().trimmed());
    return needed.height() - metrics.descent() <= label->height() &&
           needed.width() <= label->width();
}

} // namespace tavelin::test
