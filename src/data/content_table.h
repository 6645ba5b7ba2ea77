#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace tavelin {

// One row of a content table: its fields as stored (spaces kept), and where
// it stands, for the message when a field is not what its reader expects.
class ContentRow {
public:
    ContentRow(std::vector<QString> fields, QString where)
        : fields_(std::move(fields)), where_(std::move(where)) {}

    std::size_t size() const { return fields_.size(); }
    const QString &text(std::size_t column) const { return fields_.at(column); }
    std::string utf8(std::size_t column) const { return text(column).toStdString(); }
    // A whole number written in decimal digits, with an optional minus sign;
    // anything else stops the program (see contentTable).
    int number(std::size_t column) const;
    // "resource:line", for messages.
    const QString &where() const { return where_; }

private:
    std::vector<QString> fields_;
    QString where_;
};

// Splits `text` into rows of exactly `columns` tab-separated fields. A line
// ends at '\n', a '\r' before it is dropped; blank lines and lines starting
// with '#' are comments. A row of another width stops the program.
std::vector<ContentRow> parseContentTable(const QString &text, std::size_t columns,
                                          std::string_view name);

// The rows of the compiled-in table `resource`, e.g. ":/content/quiz/questions.tsv".
// Content is built into the program, so a missing table or a malformed row is
// a fault of the build that no user can mend: it ends the program at once
// (designFault) naming the resource and line, instead of opening a window with rows
// missing. The test over every content file finds such a fault first.
std::vector<ContentRow> contentTable(std::string_view resource, std::size_t columns);

// The whole text of the compiled-in resource `resource`, as stored, e.g.
// ":/content/help/disclaimer.txt". A missing resource ends the program as
// contentTable's does.
QString contentText(std::string_view resource);

} // namespace tavelin
