/*
 * Reads a content resource into rows of string fields. Lines are split at '\n', a trailing '\r' is
 * dropped, and blank lines and '#' lines are skipped. Fields are split at tabs with no check on
 * how many a row has.
 */
#include "library/content_rows.h"

#include "shell/control_builder.h"

#include <QStringList>

namespace tavelin {

std::vector<ContentRow> contentRows(std::string_view resource) {
    std::vector<ContentRow> rows;
    for (QString line : contentText(resource).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        ContentRow row;
        for (const QString &field : line.split(QLatin1Char('\t')))
            row.push_back(field.toStdString());
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace tavelin
