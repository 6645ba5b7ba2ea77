/*
 * GoogleTest suite for fitText, which takes a font, a text, a room size and a Fitting mode and
 * returns a TextFit: how much the text was condensed, how many lines it has, how many of them are
 * shown, and its layout. The tests check that condensing is only as much as needed and never
 * beyond its floor, how the mode decides what happens when no condensing works, which lines the
 * height leaves out, how unit keys are broken into lines, and that identical questions share one
 * cached layout. main selects the offscreen platform when none is set and creates a
 * QGuiApplication before the tests, because font metrics need one.
 */
#include "shell/text_fitting.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tavelin;

namespace {

QFont sans() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    return font;
}

// The width of the text at the given stretch, in percent, where 100 means the font is not
// condensed.
qreal advance(const QString &text, int stretch = 100) {
    QFont font = sans();
    font.setStretch(stretch);
    return QFontMetricsF(font).horizontalAdvance(text);
}

// Every shown line lies whole in the room, descenders included.
void expectShownLinesInside(const TextFit &fit, QSizeF room) {
    ASSERT_TRUE(fit.layout);
    for (int i = 0; i < fit.shownLines; ++i) {
        const QTextLine line = fit.layout->lineAt(i);
        EXPECT_GE(line.y(), 0) << "line " << i;
        // The 0.01 pixel of slack absorbs floating-point rounding in the line positions.
        EXPECT_LE(line.y() + line.ascent() + line.descent(), room.height() + 0.01) << "line " << i;
        EXPECT_LE(line.naturalTextWidth(), room.width()) << "line " << i;
    }
}

const QString kSentence =
    QStringLiteral("Legumes, wholegrain cereals and milk supply ample amounts");

} // namespace

TEST(TextFitting, TextWithRoomToSpareIsLeftAsItIs) {
    // 20 pixels to spare, so condensing stays at 1 and the sentence keeps one line.
    const QSizeF room(advance(kSentence) + 20, 40);
    const TextFit fit = fitText(sans(), kSentence, room, Fitting::WrappedLines);
    EXPECT_EQ(fit.condensing, 1);
    EXPECT_EQ(fit.lineCount, 1);
    EXPECT_TRUE(fit.showsWhole());
    expectShownLinesInside(fit, room);
}

TEST(TextFitting, ACaptionIsCondensedJustEnoughToKeepItsLastWords) {
    // One line high, a little too narrow: squeezing keeps the text on one line.
    const qreal height = QFontMetricsF(sans()).height() + 1;
    const QSizeF room(advance(kSentence) * 0.93, height);
    const TextFit fit = fitText(sans(), kSentence, room, Fitting::WrappedLines);
    EXPECT_TRUE(fit.showsWhole());
    EXPECT_LT(fit.condensing, 0.95);
    EXPECT_GE(fit.condensing, kNarrowestCondensing);
    expectShownLinesInside(fit, room);
    // One per cent wider would not do.
    QFont wider = sans();
    // One more percent of stretch than the chosen one no longer shows the text whole, so the
    // chosen stretch is the widest that works.
    wider.setStretch(fit.stretch() + 1);
    EXPECT_FALSE(fitText(wider, kSentence, room, Fitting::WrappedLines, 1).showsWhole());
}

TEST(TextFitting, NoTextIsCondensedBeyondTheMinimum) {
    // The room is narrower than even the floor could make the sentence. WrappedLines and EachLine
    // then keep the font at 1, while EachWord still condenses down to the floor and reports that
    // the width does not fit.
    const QSizeF room(advance(kSentence) * (kNarrowestCondensing - 0.1), 20);
    const TextFit caption = fitText(sans(), kSentence, room, Fitting::WrappedLines);
    EXPECT_EQ(caption.condensing, 1); // no width shows it whole: the font is kept
    EXPECT_FALSE(caption.showsWhole());
    const TextFit column = fitText(sans(), kSentence, room, Fitting::EachLine);
    EXPECT_EQ(column.condensing, 1);
    EXPECT_FALSE(column.fitsWidth);
    const TextFit option =
        fitText(sans(), QStringLiteral("Supercalifragilistic"),
                QSizeF(advance(QStringLiteral("Supercalifragilistic")) / 2, 20), Fitting::EachWord);
    EXPECT_EQ(option.condensing, kNarrowestCondensing);
    EXPECT_FALSE(option.fitsWidth);
}

TEST(TextFitting, AnOptionCaptionIsSqueezedByWhatItsWidestWordNeeds) {
    const QString caption = QStringLiteral("Moderately Active");
    const qreal widest = advance(QStringLiteral("Moderately"));
    // "Moderately" is the widest word, so a room at 90% of its width gives condensing 0.9, and
    // "Active" fits as well.
    const TextFit fit = fitText(sans(), caption, QSizeF(widest * 0.9, 30), Fitting::EachWord);
    EXPECT_NEAR(fit.condensing, 0.9, 1e-9);
    EXPECT_TRUE(fit.fitsWidth);
}

TEST(TextFitting, LinesBeyondTheHeightAreLeftOutAndTheRestShowWhole) {
    const QFontMetricsF metrics(sans());
    const QString text = QStringLiteral("one\ntwo\nthree\nfour");
    struct Case {
        qreal height;
        int shown;
    };
    // Two lines at the usual spacing need 13 + 12.28 px: in 25 px they close
    // up by the rounding pixel rather than lose the second line's descenders.
    for (const Case c : {Case{metrics.height() - 0.5, 1}, Case{metrics.height(), 1}, Case{25, 2},
                         Case{26, 2}, Case{3 * metrics.lineSpacing() + 4, 3}}) {
        const QSizeF room(200, c.height);
        const TextFit fit = fitText(sans(), text, room, Fitting::WrappedLines, 1);
        EXPECT_EQ(fit.lineCount, 4);
        EXPECT_EQ(fit.shownLines, c.shown) << "height " << c.height;
        // The inside check is made only when several lines show, because a lone line may rise
        // above its room, as the next test shows.
        if (fit.shownLines > 1)
            expectShownLinesInside(fit, room);
    }
}

TEST(TextFitting, ALoneLineTallerThanItsRoomStillShowsAndRises) {
    QFont big = sans();
    big.setPointSize(48);
    const QString glyph = QStringLiteral("Ag");
    const QFontMetricsF metrics(big);
    // The room is 6 pixels lower than the font's height, so the lone line has to move up, which
    // gives it a negative y.
    const QSizeF room(metrics.horizontalAdvance(glyph) + 4, metrics.height() - 6);
    const TextFit fit = fitText(big, glyph, room, Fitting::WrappedLines, 1);
    EXPECT_EQ(fit.shownLines, 1);
    const QTextLine line = fit.layout->lineAt(0);
    EXPECT_LT(line.y(), 0);
    const QRectF ink = metrics.tightBoundingRect(glyph).translated(0, line.y() + line.ascent());
    EXPECT_GE(ink.top(), -0.5); // it rises no further than its letters allow
}

// A key sets each marked unit on its own line, however wide the room; a
// degree sign that marks nothing (a temperature) breaks no line.
struct KeyCase {
    const char *text;
    std::vector<const char *> lines;
};

class KeyLines : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyLines, EachMarkedUnitStartsALine) {
    const QString text = QString::fromUtf8(GetParam().text);
    const TextFit fit =
        fitText(sans(), withMarkedUnitsOnOwnLines(text), QSizeF(2000, 200), Fitting::WrappedLines);
    ASSERT_TRUE(fit.layout);
    std::vector<std::string> shown;
    for (int i = 0; i < fit.lineCount; ++i) {
        const QTextLine line = fit.layout->lineAt(i);
        // The line ranges are read from the untransformed text, so the comparison holds only if
        // withMarkedUnitsOnOwnLines keeps every character at its index.
        shown.push_back(text.mid(line.textStart(), line.textLength()).trimmed().toStdString());
    }
    EXPECT_EQ(shown, std::vector<std::string>(GetParam().lines.begin(), GetParam().lines.end()));
    EXPECT_TRUE(fit.showsWhole());
}

// The cases cover a two-unit key, three different marks, temperatures whose °C must not break a
// line, and a trailing mark that marks nothing.
INSTANTIATE_TEST_SUITE_P(
    TextFitting, KeyLines,
    testing::Values(
        KeyCase{"µg °' = microgram retinol equivalents mg °² = milligram alpha tocopherol",
                {"µg °' = microgram retinol equivalents", "mg °² = milligram alpha tocopherol"}},
        KeyCase{"a °¹ first b °³ second c °′ third", {"a °¹ first", "b °³ second", "c °′ third"}},
        KeyCase{"Store below 4 °C and serve at 60 °C", {"Store below 4 °C and serve at 60 °C"}},
        KeyCase{"a lone mark °", {"a lone mark °"}}));

TEST(TextFitting, OtherCaptionsAreLaidOutAsWritten) {
    // Only a key whose design asks for it sets its marked units on lines of their own.
    const QString key = QString::fromUtf8(
        "µg °' = microgram retinol equivalents mg °² = milligram alpha tocopherol");
    // Without that transformation the same key stays on a single line in a room 2000 pixels wide.
    EXPECT_EQ(fitText(sans(), key, QSizeF(2000, 200), Fitting::WrappedLines).lineCount, 1);
}

TEST(TextFitting, TheSameQuestionIsAnsweredOnce) {
    const QSizeF room(150, 60);
    const TextFit first = fitText(sans(), kSentence, room, Fitting::WrappedLines);
    const TextFit again = fitText(sans(), kSentence, room, Fitting::WrappedLines);
    // Identical calls return the same layout pointer, which shows the answer is cached.
    EXPECT_EQ(first.layout.get(), again.layout.get());
    QFont spaced = sans();
    spaced.setWordSpacing(3); // a font set apart by its spacing is another question
    EXPECT_NE(fitText(spaced, kSentence, room, Fitting::WrappedLines).layout.get(),
              first.layout.get());
}

int main(int argc, char **argv) {
    // Falls back to the offscreen platform only when QT_QPA_PLATFORM is unset, so the tests also
    // run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
