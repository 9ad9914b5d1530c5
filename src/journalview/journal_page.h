#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "journal/journal_reading.h"
#include "platform/file_report.h"

namespace quillory {

// One UTF-8 page of the chosen readings: date, spread, question, notes, tags, follow-ups, the cards
// with their meanings and the table picture. The pictures go into "<page name>_files" beside the page
// as "reading-<id>.png". The page is replaced whole or left as it was; on failure the message names
// the file that could not be written.
FileReport WriteJournalHtml(const std::vector<JournalReading>& readings, const QString& path);

// Told how many readings are made ready so far; false stops the export before its next reading.
using JournalExportStep = std::function<bool(int done)>;

// The same readings as an A4 PDF, each reading from a new page. Safe to run off the window's thread.
// Stopped by step, it writes nothing and reports not ok with an empty message; step is asked once
// more when the pages are ready, before anything is written.
FileReport WriteJournalPdf(const std::vector<JournalReading>& readings, const QString& path,
                           const JournalExportStep& step = {});

// The page's text; pictures are referenced as pictureFolder + "/reading-<id>.png", or by the bare
// file name when pictureFolder is empty.
QString JournalPageHtml(const std::vector<JournalReading>& readings, const QString& pictureFolder,
                        bool pageBreaks = false);

// "reading-<id>.png": the name of a reading's picture in the page's folder.
QString JournalPictureName(const JournalReading& reading);

}  // namespace quillory
