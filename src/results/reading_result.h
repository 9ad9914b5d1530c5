#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The record reader, which lives with the record below this layer.
#include "datafiles/result_record.h"

namespace quillory {

class AppContext;
struct ReadingResult;

// "dd,mmm,yyyy / dddd hh:mm AM/PM" with the user's month and weekday names.
QString ResultDateText(const QDateTime& when);

// The record of the reading on the table (5 + 6n + 18 bracketed fields, CR LF before the meaning
// card) pushed into the history as its newest entry; false when the run was stopped meanwhile.
bool SerialiseReading(AppContext& context, const QDateTime& when);

// The record text of a reading on the table, as SerialiseReading stores it.
std::optional<QString> ResultRecord(const AppContext& context, const QDateTime& when);

// History slot 0-10 into the displayed result; false, and nothing changed, for an empty slot.
bool LoadHistoryEntry(AppContext& context, int slot);

// The displayed result as plain text, with the counts worked out again; the names and meanings
// come from the card texts as they are now.
void ComposeResultText(AppContext& context);

// After every draw: the record, the displayed result and its text.
void RecordReading(AppContext& context);

}  // namespace quillory
