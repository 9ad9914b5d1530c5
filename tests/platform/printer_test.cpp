/*
 * Checks printing by sending each job to a PDF in a temporary folder and reading the file back
 * with the pdftotext, pdfinfo and pdfimages tools through OutputOf. Each test gets a fresh
 * fixture: its own folder, a target naming a PDF inside it, and a 12-point font from the font
 * setting. A text job must continue an over-wide line below and spread 121 lines over several
 * pages. A picture job must embed an image of the picture's own size. A null picture or a path
 * that cannot be written must report no success.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/fonts.h"
#include "platform/printer.h"
#include "support/widget_actions.h"

namespace quillory {
namespace {

using testing::OutputOf;

class PrinterTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Declared after dir because members are built in declaration order, so the folder exists before
  // its path is taken.
  PrintTarget target{dir.filePath(QStringLiteral("印刷.PDF")), false};
  QFont font = FontFromSetting(QStringLiteral("IPAGothic"), 12);
};

TEST_F(PrinterTest, ALineWiderThanThePaperGoesOnBelowAndLongTextsTakeMorePages) {
  QStringList lines;
  // One line of 120 wide characters ends in a marker, so the marker can reach the paper only if
  // the line is continued below rather than cut at the margin.
  lines << QString(120, QChar(u'あ')) + QStringLiteral("終わり");
  for (int i = 0; i < 120; ++i) lines << QStringLiteral("行%1").arg(i);
  const PrintOutcome outcome = PrintTextLines(lines, font, target);
  EXPECT_TRUE(outcome.done);
  EXPECT_TRUE(outcome.toPdf);
  EXPECT_EQ(outcome.pdfPath, target.pdfPath);
  const QString text = OutputOf(QStringLiteral("pdftotext"), {target.pdfPath, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral("終わり"))) << "the end of the long line is on the paper";
  EXPECT_TRUE(text.contains(QStringLiteral("行0")));
  EXPECT_TRUE(text.contains(QStringLiteral("行119")));
  // The pattern wants a page count from 2 to 9, showing that the 121 lines could not fit on a
  // single page.
  EXPECT_TRUE(OutputOf(QStringLiteral("pdfinfo"), {target.pdfPath})
                  .contains(QRegularExpression(QStringLiteral("Pages:\\s+[2-9]"))));
}

TEST_F(PrinterTest, APictureIsPrintedAndANullOneIsNot) {
  QImage picture(200, 100, QImage::Format_RGB32);
  picture.fill(Qt::red);
  EXPECT_TRUE(PrintPicture(picture, target).done);
  // pdfimages -list prints each embedded image's width and height as columns, and the pattern
  // finds 200 and 100 standing as whole columns.
  EXPECT_TRUE(OutputOf(QStringLiteral("pdfimages"), {QStringLiteral("-list"), target.pdfPath})
                  .contains(QRegularExpression(QStringLiteral("\\s200\\s+100\\s"))));
  // Removing the file first means its absence afterwards proves the null picture wrote nothing at
  // all.
  QFile::remove(target.pdfPath);
  EXPECT_FALSE(PrintPicture(QImage(), target).done);
  EXPECT_FALSE(QFile::exists(target.pdfPath));
}

TEST_F(PrinterTest, AFileThatCannotBeWrittenIsNoSuccess) {
  // The subfolder was never made, so the PDF cannot be created there and the job must not report
  // done.
  const PrintTarget nowhere{dir.filePath(QStringLiteral("無い/印刷.PDF")), false};
  EXPECT_FALSE(PrintTextLines({QStringLiteral("a")}, font, nowhere).done);
}

}  // namespace
}  // namespace quillory
