/*
 * Reads tab-separated tables and plain text from Qt resource paths, reporting each problem through
 * designFault with a location. parseContentTable turns text into rows that should each have the
 * expected number of fields, and each row carries its resource name and line number.
 * ContentRow::number later reads one field as a whole number and reports that location if it
 * cannot.
 */
#include "data/content_table.h"

#include "data/design_fault.h"

#include <QFile>
#include <QStringList>

namespace tavelin {

// Accepts only an optional leading minus followed by ASCII digits, so "+5", " 5", "", "-" and
// "1.0" all fail. Digits that overflow an int fail too, because toInt then leaves ok false.
int ContentRow::number(std::size_t column) const {
    const QString &field = text(column);
    const qsizetype first = field.startsWith(QLatin1Char('-')) ? 1 : 0;
    bool digits = field.size() > first;
    for (qsizetype i = first; i < field.size() && digits; ++i)
        digits = field[i] >= QLatin1Char('0') && field[i] <= QLatin1Char('9');
    bool ok = false;
    const int value = digits ? field.toInt(&ok) : 0;
    if (!ok)
        designFault(
            where_,
            QStringLiteral("field %1 \"%2\" is not a whole number").arg(column + 1).arg(field));
    return value;
}

std::vector<ContentRow> parseContentTable(const QString &text, std::size_t columns,
                                          std::string_view name) {
    std::vector<ContentRow> rows;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Lines ending in CRLF lose their '\r' here, so a line holding only "\r" is skipped as
        // empty.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The line number counts every line of the text, blank and comment lines included, so the
        // third line of "table" reads "table:3".
        const QString where = QString::fromUtf8(name.data(), qsizetype(name.size())) +
                              QLatin1Char(':') + QString::number(i + 1);
        QStringList fields = line.split(QLatin1Char('\t'));
        // A trailing tab adds an empty field, so "a\tb\t" splits into three fields.
        if (std::size_t(fields.size()) != columns)
            designFault(
                where,
                QStringLiteral("%1 fields where the table has %2").arg(fields.size()).arg(columns));
        rows.emplace_back(std::vector<QString>(fields.begin(), fields.end()), where);
    }
    return rows;
}

std::vector<ContentRow> contentTable(std::string_view resource, std::size_t columns) {
    const QString path = QString::fromUtf8(resource.data(), qsizetype(resource.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        designFault(path, QStringLiteral("no such resource"));
    // The resource path also serves as the name in each row's location.
    return parseContentTable(QString::fromUtf8(file.readAll()), columns, resource);
}

QString contentText(std::string_view resource) {
    const QString path = QString::fromUtf8(resource.data(), qsizetype(resource.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        designFault(path, QStringLiteral("no such resource"));
    return QString::fromUtf8(file.readAll());
}

} // namespace tavelin
