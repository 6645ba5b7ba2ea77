/*
 * Checks the content-table reader. parseContentTable splits tab-separated text into rows of a
 * fixed width, skipping blank and #-comment lines, and each row reports its source as name:line.
 * Malformed rows, missing resources and number fields that are not plain digits end the program
 * with a message naming the place. A last test reads every compiled-in content file the way the
 * program does.
 */
#include "data/content_table.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

using tavelin::ContentRow;
using tavelin::parseContentTable;

namespace {

// "table" is the source name, so locations read as table:N.
std::vector<ContentRow> parse(const char *text, std::size_t columns) {
    return parseContentTable(QString::fromUtf8(text), columns, "table");
}

TEST(ContentTable, ReadsRowsOneBehaviourForLineEndsCommentsAndSpaces) {
    const auto rows = parse("# a comment\n"
                            "first\t 1 \r\n"
                            "\n"
                            "\r\n"
                            "second\t-20\n"
                            "#\tanother\n"
                            "third\t300",
                            2);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text(0), QStringLiteral("first"));
    EXPECT_EQ(rows[0].text(1), QStringLiteral(" 1 ")); // spaces are content
    EXPECT_EQ(rows[1].number(1), -20);
    EXPECT_EQ(rows[2].number(1), 300);
    EXPECT_EQ(rows[1].where(), QStringLiteral("table:5"));
    EXPECT_EQ(rows[0].utf8(0), "first");
}

TEST(ContentTableDeathTest, AMalformedRowStopsTheProgramNamingTheLine) {
    EXPECT_DEATH(parse("a\tb\nshort\n", 2), "table:2: 1 fields where the table has 2");
    EXPECT_DEATH(parse("a\tb\tc\n", 2), "table:1: 3 fields");
    EXPECT_DEATH(tavelin::contentTable(":/content/no/such.tsv", 2), "no such resource");
    EXPECT_DEATH(tavelin::contentText(":/content/no/such.txt"), "no such resource");
}

TEST(ContentTableDeathTest, ANumberFieldTakesDigitsOnly) {
    // Only an optional leading minus followed by digits passes, so each of these fails, the empty
    // field and the over-long digit run included.
    for (const char *field : {"", "-", "12x", " 12", "1.5", "+3", "99999999999"}) {
        const auto rows =
            parseContentTable(QStringLiteral("x\t") + QString::fromUtf8(field), 2, "table");
        EXPECT_DEATH(rows[0].number(1), "table:1: field 2") << field;
    }
}

// Every file compiled in under :/content reads: texts as UTF-8, tables as rows
// of one width, the width of their first row.
TEST(ContentFiles, EveryFileReads) {
    int texts = 0;
    int tables = 0;
    QDirIterator it(QStringLiteral(":/content"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString text = QString::fromUtf8(bytes);
        EXPECT_EQ(text.toUtf8(), bytes) << "not UTF-8";
        EXPECT_FALSE(text.trimmed().isEmpty());
        if (path.endsWith(QLatin1String(".tsv"))) {
            ++tables;
            std::size_t width = 0;
            for (const QString &line : text.split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#'))) {
                    // The width is the tab count plus one on the first line that is neither blank
                    // nor a comment; contentTable then holds every row to it.
                    width = std::size_t(line.count(QLatin1Char('\t')) + 1);
                    break;
                }
            ASSERT_GT(width, 1u);
            EXPECT_FALSE(tavelin::contentTable(path.toStdString(), width).empty());
        } else {
            ++texts;
            EXPECT_EQ(tavelin::contentText(path.toStdString()), text);
        }
    }
    // The counts must stay above these floors, so content files dropped from the resources fail
    // the test.
    EXPECT_GT(texts, 60);
    EXPECT_GE(tables, 7);
}

} // namespace
