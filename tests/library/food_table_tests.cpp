/*
 * Qt Test suite that opens each food table window through its keyboard shortcut and checks it
 * against the table's stored resource file. tableOpensAsStored drives the running program, which
 * init starts and cleanup stops for every data row, and checks the caption, labels, footnote, text
 * box settings, sample rows, value alignment, hidden focus box, editing and reopening.
 * everyRowIsWellFormed reads the stored rows straight from the file and checks each one against
 * the row grammar of parseRow, the per-field formats, the right-alignment padding, the fat
 * percentages and the alphabetical order. The helpers in the anonymous namespace serve both tests,
 * with parseRow and fieldsOf splitting a row the same way in each.
 */
#include "support/catalogue_rows.h"
#include "support/window_test.h"

#include "library/food_table.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <optional>

using namespace tavelin;
using tavelin::test::findFoodTable;

namespace {

using Telling = QMap<QString, QStringList>; // food name -> its values as shown

// Dereferences findFoodTable's result unchecked, so the form must have a table; a file that cannot
// be opened gives an empty string, which then fails the comparisons instead of stopping the run.
QString storedRows(WindowId form) {
    QFile file(QString::fromStdString(foodTableResource(*findFoodTable(form))));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The rows of a table without the empty line after the last line end.
QStringList rowsOf(const QString &text) {
    // For "a\nb\n" the split gives "a", "b", "" and the trailing empty entry is dropped, leaving 2
    // rows; an empty text gives no rows, and text without a final line end keeps all its rows.
    QStringList rows = text.split(QLatin1Char('\n'));
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

// One row taken apart: leading blanks, name, separator, leader, what follows the
// leader, and the value fields with their padding.
struct Row {
    QString lead, name, separator, leader, after, values;
    // Lets tableOpensAsStored find the horizontal position where a row's values start on screen.
    int valueStart = 0; // index in the row where the first value field begins
};

std::optional<Row> parseRow(const QString &row) {
    // Groups: leading blanks; a name that starts and ends with neither blank, tab nor dot and
    // holds no tab or dot; a separator of one or two tabs, one to three blanks, or a blank then a
    // tab; a leader of dots; a tab or blank; then the non-empty rest. "Almonds\t\t.....\t265 mg"
    // gives name "Almonds", separator "\t\t", leader ".....", after "\t", values "265 mg". Static,
    // so it is compiled once.
    static const QRegularExpression pattern(QStringLiteral(
        "^( *)([^ \\t.](?:[^\\t.]*[^ \\t.])?)(\\t\\t?| {1,3}| \\t)(\\.+)(\\t| )(.+)$"));
    const QRegularExpressionMatch m = pattern.match(row);
    if (!m.hasMatch())
        return std::nullopt;
    return Row{m.captured(1), m.captured(2), m.captured(3),          m.captured(4),
               m.captured(5), m.captured(6), int(m.capturedStart(6))};
}

// The value fields of a row, split at the table's filler.
QStringList fieldsOf(const Row &row, const QString &filler) {
    // An empty filler leaves the whole value text as a single field, which is what the one-column
    // tables expect.
    return filler.isEmpty() ? QStringList{row.values} : row.values.split(filler);
}

QStringList trimmed(QStringList fields) {
    for (QString &f : fields)
        f = f.trimmed();
    return fields;
}

// Only the tables with several value columns have a filler; every other form returns empty and so
// yields exactly one field, matching the single format its data row lists.
QString fillerOf(WindowId form) {
    if (form == WindowId::FatFoods || form == WindowId::BGroupVitaminFoods)
        return QStringLiteral("  ......  ");
    if (form == WindowId::IronFoods)
        return QStringLiteral("   ......   ");
    if (form == WindowId::ProteinFoods)
        return QStringLiteral("  ..... ");
    return {};
}

// Ordering as the tables keep it: letters ignoring case, a blank before any
// letter, so "Milk (whole)" comes before "Milk Chocolate".
bool inOrder(const QString &a, const QString &b) {
    // The comparison is on lower-cased Latin-1 bytes, and "<=" lets two equal names follow each
    // other without failing.
    return a.toLower().toLatin1() <= b.toLower().toLatin1();
}

// Column layout shared by the tableOpensAsStored data rows; "telling" holds sample rows whose
// trimmed values must match exactly.
void addTableColumns() {
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("labels"); // "Name=text", in window order
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<Telling>("telling");
}

} // namespace

// Each data row runs against a freshly started program, so counts such as beeps() start from zero
// for every table.
class FoodTableTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void tableOpensAsStored_data();
    void tableOpensAsStored();
    void everyRowIsWellFormed_data();
    void everyRowIsWellFormed();
};

// One row per table, giving the shortcut that opens it, its caption, its labels, its row count,
// whether it is read-only and whether it is centred.
void FoodTableTests::tableOpensAsStored_data() {
    addTableColumns();
    // The blank padding is part of the expected label text, so it has to match the window's label
    // character for character.
    const QString form63Note = QString(20, ' ') +
                               "(The above values refer to the total amount of vitamins B1, B2, "
                               "and B3 per 100 gram portion or per 100ml's of liquid)." +
                               QString(24, ' ') + "Niacin is mesured in niacin equivalents.";
    QTest::newRow("Form57")
        << WindowId::CalciumFoods << "Ctrl+A"
        << "Calcium Content of Common Foods"
        << QStringList{"Label1=Food", "Label2=Total Calcium",
                       "Label3=(The above values refer to the total amount of calcium per 100 "
                       "gram edible portion or per 100 ml's of liquid)."}
        << 45 << true << true
        << Telling{{"Almonds", {"265 mg"}},
                   {"Parmesan Cheese", {"1373 mg"}},
                   {"Oatmeal (cooked)", {"6 mg"}}};
    QTest::newRow("Form58")
        << WindowId::SodiumFoods << "Ctrl+S"
        << "Sodium Content of Common Foods"
        << QStringList{"Label1=Food", "Label2=Total Sodium",
                       "Label3=(The above values refer to the approximate total amount of sodium "
                       "per 100 gram edible portion)."}
        << 63 << false << true
        << Telling{{"Popcorn (oil popped/salted)", {"2,000 mg"}}, {"Cucumber", {"5 mg"}}};
    QTest::newRow("Form59")
        << WindowId::DietaryFibreFoods << "Ctrl+D"
        << "Dietary Fibre Content of Common Foods"
        << QStringList{"Label1=Food", "Label2=Total Dietary Fibre",
                       "Label3=(The above values refer to the approximate total amount of "
                       "dietary fibre per 100 gram edible portion)."}
        << 83 << false << true << Telling{{"Wheat Bran", {"43.9 g"}}, {"Grapefruit", {"0.5 g"}}};
    QTest::newRow("Form60")
        << WindowId::FatFoods << "Ctrl+F"
        << "Fat Content of Common Foods"
        << QStringList{"Label1=Food",
                       "Label2=Total Fat",
                       "Label3=% Sat",
                       "Label4=% Poly",
                       "Label5=% Mono",
                       "Label6=(The above values refer to the total amount of fat and it's degree "
                       "of saturation per 100 gram edible portion)."}
        << 47 << true << false
        << Telling{{"Almonds", {"51.0 g", "9.9 %", "21.9 %", "68.2 %"}},
                   {"Macadamia Nuts", {"74.0 g", "15.6 %", "1.8 %", "82.5 %"}}};
    QTest::newRow("Form61")
        << WindowId::CholesterolFoods << "Ctrl+C"
        << "Cholesterol Content of Common Foods"
        << QStringList{"Label1=Food", "Label2=Cholesterol",
                       "Label3=(The above values refer to the approximate total amount of "
                       "cholesterol contained in a 100 gram edible portion)."}
        << 45 << true << true << Telling{{"Pork Brains", {"2545.8 mg"}}, {"Egg White", {"0.0 mg"}}};
    QTest::newRow("Form62")
        << WindowId::IronFoods << "Ctrl+I"
        << "Iron Content of Common Foods"
        << QStringList{"Label1=Food", "Label2=Total Iron", "Label3=Type",
                       "Label4=(The above values refer to the approximate iron content and type "
                       "per 100 gram edible portion)."}
        << 42 << true << false
        << Telling{{"Almonds", {"3.5 mg", "non-haem"}},
                   {"Pork Liver (braised)", {"17.9 mg", "haem"}}};
    QTest::newRow("Form63") << WindowId::BGroupVitaminFoods << "Ctrl+B"
                            << "B-Group Vitamin Content of Common Foods"
                            << QStringList{"Label1=Food", "Label2=Total Thiamin",
                                           "Label3=Total Riboflavin", "Label4=Total Niacin",
                                           "Label5=" + form63Note}
                            << 45 << true << true
                            << Telling{{"Almonds", {"0.17 mg", "0.84 mg", "7.19 mg"}},
                                       {"Vegemite", {"11.00 mg", "16.00 mg", "110.00 mg"}}};
    QTest::newRow("Form64")
        << WindowId::ProteinFoods << "Ctrl+P"
        << "Protein Content of Common Foods"
        << QStringList{"Label1=Food",
                       "Label2=Protein",
                       "Label3=Protein to Fat Ratio ",
                       "Label4=Type",
                       "Label5=Types A and B are Incomplete proteins that compliment each other "
                       "to form a complete source of protein when eaten together in a meal.",
                       "Label6=(The above values refer to the approximate total amount of "
                       "protein per 100 gram portion or 100 ml's of liquid)."}
        << 45 << true << false
        << Telling{{"Australian Salmon", {"22.1 g", "1g : 0.43g", "Complete"}},
                   {"Baked Beans", {"4.9 g", "1g : 0.14g", "Type A"}},
                   {"Corn on the Cob", {"2.8 g", "1g : 0.68g", "Type B"}},
                   {"Boiled Potatoes", {"2.6 g", "1g : 0.04g", "Incomplete"}}};
}

void FoodTableTests::tableOpensAsStored() {
    QFETCH(WindowId, form);
    QFETCH(QString, shortcut);
    QFETCH(QString, caption);
    QFETCH(QStringList, labels);
    QFETCH(int, rows);
    QFETCH(bool, locked);
    QFETCH(bool, centred);
    QFETCH(Telling, telling);

    // The shortcut is sent only once the main window is active, so the keys reach it and not some
    // other window.
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QTest::keySequence(mainWindow(), QKeySequence(shortcut));
    settle();
    DesignedWindow *table = window(form);
    QVERIFY2(table && table->isVisible(), "the shortcut opens the table");
    // The table must come up modal and sound exactly one beep on opening.
    QCOMPARE(modalWindow(), table);
    QCOMPARE(beeps(), 1);
    QCOMPARE(table->windowTitle(), caption);

    for (const QString &entry : labels) {
        // The name is the text before the first '='; section('=', 1) keeps everything after it, so
        // label text holding '=' stays whole.
        const QString name = entry.section('=', 0, 0);
        auto *label = table->findChild<QLabel *>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), entry.section('=', 1));
        QVERIFY(label->isVisible());
    }
    // The footnote: the last label, in the small serif face, below the table.
    auto *text1 = table->findChild<QPlainTextEdit *>("Text1");
    // Takes the footnote to be the label listed last in the data row.
    auto *note = table->findChild<QLabel *>(labels.last().section('=', 0, 0));
    QCOMPARE(note->font().pointSizeF(), 6.75);
    QVERIFY(note->y() >= text1->geometry().bottom());

    // The whole stored table, every row ending in a line end, so the last line is empty.
    const QString text = text1->toPlainText();
    // The box must hold the file's text exactly; since that text ends in a line end, the
    // document's last block is empty, and rowsOf drops it so the count covers only real rows.
    QCOMPARE(text, storedRows(form));
    QVERIFY(text.endsWith('\n'));
    QCOMPARE(text1->document()->lastBlock().text(), QString());
    QCOMPARE(rowsOf(text).size(), rows);
    QCOMPARE(text1->isReadOnly(), locked);
    // Only an exact AlignHCenter counts as centred.
    QCOMPARE(text1->document()->defaultTextOption().alignment() == Qt::AlignHCenter, centred);
    QCOMPARE(text1->font().pointSizeF(), 12.0);
    QCOMPARE(text1->focusPolicy(), Qt::ClickFocus);
    // A visible scroll bar with a positive maximum shows the table is longer than the view, and a
    // value of 0 shows it opens at the top.
    QVERIFY(text1->verticalScrollBar()->isVisible());
    QVERIFY(text1->verticalScrollBar()->maximum() > 0);
    QCOMPARE(text1->verticalScrollBar()->value(), 0);

    // The telling rows show their values exactly.
    for (auto it = telling.cbegin(); it != telling.cend(); ++it) {
        // Rows that do not parse are skipped, and the first row whose name matches is used; that
        // row is parsed again below, which cannot fail because it parsed once already.
        const QStringList all = rowsOf(text);
        const auto found = std::ranges::find_if(all, [&](const QString &row) {
            const auto parsed = parseRow(row);
            return parsed && parsed->name == it.key();
        });
        QVERIFY2(found != all.end(), qPrintable(it.key()));
        QCOMPARE(trimmed(fieldsOf(*parseRow(*found), fillerOf(form))), it.value());
    }

    // Every row on one line, its values in one column as far as the leaders allow.
    QVERIFY(QTest::qWaitForWindowActive(table));
    // Start values outside any real position, so the first laid-out row sets both bounds.
    qreal left = 1e9, right = -1e9;
    for (QTextBlock block = text1->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty())
            continue;
        // Called for its side effect, so that block.layout() has lines to inspect.
        text1->document()->documentLayout()->blockBoundingRect(block); // lays the block out
        const QTextLayout &layout = *block.layout();
        // A single line means the row does not wrap at the box's width.
        QVERIFY2(layout.lineCount() == 1, qPrintable(block.text()));
        // Assumes every non-empty row parses; the x of the first value character is gathered
        // across all rows, and the spread must stay within 4 pixels.
        const qreal x = layout.lineAt(0).cursorToX(parseRow(block.text())->valueStart);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    QVERIFY2(right - left <= 4,
             qPrintable(QStringLiteral("values from %1 to %2").arg(left).arg(right)));

    // The hidden focus box has the focus and keeps it; what is typed shows nowhere.
    auto *focusBox = table->findChild<QLineEdit *>("Text2");
    QVERIFY(focusBox);
    QCOMPARE(QApplication::focusWidget(), focusBox);
    // Standing at or below the client area's height keeps the box out of view while it holds the
    // focus.
    QVERIFY(focusBox->y() >= table->clientArea()->height());
    QTest::keyClick(table->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), focusBox);
    for (char key : QByteArray("fig"))
        QTest::keyClick(table->windowHandle(), key);
    // The typed letters must land in front of the box's own text "Text2", and the table text must
    // not change.
    QCOMPARE(focusBox->text(), QStringLiteral("figText2"));
    QCOMPARE(text1->toPlainText(), text);
    // Enlarged by its border, the window uncovers the box where it stands.
    const QRect boxAt = focusBox->geometry();
    // Adds 1200 twips of height; the box must keep its place and now lie inside the client area.
    table->resize(table->size() + QSize(0, twipsToPixels(1200)));
    settle();
    QCOMPARE(focusBox->geometry(), boxAt);
    QVERIFY(table->clientArea()->rect().contains(boxAt));

    // A click puts the caret into the table; only the two editable tables take typing,
    // and a table opened again shows the stored rows.
    QTest::mouseClick(text1->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(QApplication::focusWidget(), text1);
    QTest::keyClicks(text1, QStringLiteral("Kale"));
    QCOMPARE(text1->toPlainText() != text, !locked);
    QVERIFY(table->close());
    settle();
    // Closing destroys the window; reopening must show the stored rows again, so typed edits are
    // not kept, and it beeps a second time.
    QVERIFY(!window(form));
    table = openWindow(form);
    QVERIFY(table);
    QCOMPARE(table->findChild<QPlainTextEdit *>("Text1")->toPlainText(), text);
    QCOMPARE(beeps(), 2);
}

// Data for checking the stored files alone, without opening any window.
void FoodTableTests::everyRowIsWellFormed_data() {
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QList<int>>("leaders");  // the standard leader lengths
    QTest::addColumn<QStringList>("formats"); // one pattern per value field
    QTest::addColumn<QList<int>>("widest");   // widest figure per field: digit places
    QTest::addColumn<QStringList>("outOfOrder");

    // Each format captures the padding in group 1 and the figure in group 2; formats beginning
    // with "()" capture empty padding and are given a widest of 0, so no padding check applies to
    // them.
    const QString mg0 = QStringLiteral("( *)(\\d+) mg");
    const QString mg1 = QStringLiteral("( *)(\\d+\\.\\d) mg");
    const QString mg2 = QStringLiteral("( *)(\\d+\\.\\d\\d) mg");
    const QString g1 = QStringLiteral("( *)(\\d+\\.\\d) g");
    const QString pc = QStringLiteral("( *)(\\d+\\.\\d) %");
    QTest::newRow("Form57") << WindowId::CalciumFoods << "" << QList<int>{47, 29, 11}
                            << QStringList{mg0} << QList<int>{4} << QStringList{};
    // Sodium figures are either one digit, a comma and three digits, or one to three digits.
    QTest::newRow("Form58") << WindowId::SodiumFoods << "" << QList<int>{48, 30, 12}
                            << QStringList{"( *)(\\d(?:,\\d\\d\\d)?|\\d{1,3}) mg"} << QList<int>{4}
                            << QStringList{};
    QTest::newRow("Form59") << WindowId::DietaryFibreFoods << "" << QList<int>{50, 32, 14}
                            << QStringList{g1} << QList<int>{2} << QStringList{};
    QTest::newRow("Form60") << WindowId::FatFoods << "   " << QList<int>{31, 13}
                            << QStringList{g1, pc, pc, pc} << QList<int>{2, 2, 2, 2}
                            << QStringList{"Pizza (ham & pine)"};
    QTest::newRow("Form61") << WindowId::CholesterolFoods << "" << QList<int>{51, 33, 15}
                            << QStringList{mg1} << QList<int>{4} << QStringList{};
    QTest::newRow("Form62") << WindowId::IronFoods << "  " << QList<int>{31, 13}
                            << QStringList{mg1, "()(haem|non-haem)"} << QList<int>{2, 0}
                            << QStringList{"- Other Vegetables"};
    QTest::newRow("Form63") << WindowId::BGroupVitaminFoods << "" << QList<int>{37, 19}
                            << QStringList{mg2, mg2, mg2} << QList<int>{2, 2, 3}
                            << QStringList{"Deep Fried Bream"};
    QTest::newRow("Form64") << WindowId::ProteinFoods << "   " << QList<int>{31, 13}
                            << QStringList{g1, "()1g : (\\d\\.\\d\\d)g",
                                           "()(Complete|Incomplete|Type A|Type B)"}
                            << QList<int>{2, 0, 0} << QStringList{};
}

// Each row: the name, a separator, a leader of a standard length (or of its own
// length after a blank), a tab (blanks in the vitamin table), then its value
// fields right-aligned: two blanks for each digit place short of the widest.
void FoodTableTests::everyRowIsWellFormed() {
    QFETCH(WindowId, form);
    QFETCH(QString, lead);
    QFETCH(QList<int>, leaders);
    QFETCH(QStringList, formats);
    QFETCH(QList<int>, widest);
    QFETCH(QStringList, outOfOrder);

    // The rows must use plain line ends with no carriage returns, and the file must end in a line
    // end.
    const QString text = storedRows(form);
    QVERIFY(text.endsWith('\n'));
    QVERIFY(!text.contains('\r'));
    QString previous;
    // Records the widest figure actually found in each field, so the listed widest is shown to be
    // reached and not merely an upper bound.
    QList<int> widestSeen(formats.size(), 0);
    for (const QString &line : rowsOf(text)) {
        const auto row = parseRow(line);
        QVERIFY2(row, qPrintable(line));
        QCOMPARE(row->lead, lead);
        // The leader length is checked only after a tab separator; after blanks it may have any
        // length.
        if (row->separator.startsWith('\t'))
            QVERIFY2(leaders.contains(row->leader.size()), qPrintable(line));
        // Only the vitamin table, and rows whose name ends in a blank, reach the values by blanks.
        QVERIFY2(row->after == "\t" || form == WindowId::BGroupVitaminFoods ||
                     row->separator == " ",
                 qPrintable(line));

        const QStringList fields = fieldsOf(*row, fillerOf(form));
        QCOMPARE(fields.size(), formats.size());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QRegularExpression format("^" + formats[i] + "$");
            const QRegularExpressionMatch m = format.match(fields[i]);
            QVERIFY2(m.hasMatch(), qPrintable(line));
            // Sodium figures keep one blank in front; those without a thousands comma
            // take a blank in its place.
            const QString figure = m.captured(2);
            // places counts the digits before the decimal point, commas removed: "2,000" gives 4
            // and "43.9" gives 2.
            const int places = int(figure.section('.', 0, 0).remove(',').size());
            // Example: sodium "5 mg" has 1 place, so it needs 2 + 2 × (4 − 1) = 8 blanks, while
            // "2,000 mg" needs 1 + 0 = 1; a fat "9.9 %" with widest 2 needs 0 + 2 × 1 = 2.
            const int base = form == WindowId::SodiumFoods ? (figure.contains(',') ? 1 : 2) : 0;
            // Fields with a widest of 0 get neither the padding check nor a record in widestSeen.
            if (widest[i] > 0) {
                QVERIFY2(int(m.captured(1).size()) == base + 2 * (widest[i] - places),
                         qPrintable(line));
                widestSeen[i] = std::max(widestSeen[i], places);
            }
        }
        // Fields 1 to 3 are the saturated, poly and mono percentages, and each number is the text
        // before its first blank. Their sum may miss 100 by up to 0.2, which allows for rounding.
        if (form == WindowId::FatFoods) {
            const double sum = fields[1].trimmed().section(' ', 0, 0).toDouble() +
                               fields[2].trimmed().section(' ', 0, 0).toDouble() +
                               fields[3].trimmed().section(' ', 0, 0).toDouble();
            QVERIFY2(qAbs(sum - 100.0) <= 0.2, qPrintable(line));
        }
        // Names listed as out of order are neither checked nor kept as previous, so the row after
        // one is compared with the row before it.
        if (!outOfOrder.contains(row->name)) {
            QVERIFY2(previous.isEmpty() || inOrder(previous, row->name), qPrintable(line));
            previous = row->name;
        }
    }
    // Every field with padding must reach its listed widest in at least one row.
    for (qsizetype i = 0; i < widest.size(); ++i)
        if (widest[i] > 0)
            QCOMPARE(widestSeen[i], widest[i]);
}

#include "food_table_tests.moc"
// QTEST_MAIN supplies main, creating the application and running every test slot; the moc include
// above is needed because this source file declares a Q_OBJECT class.
QTEST_MAIN(FoodTableTests)
