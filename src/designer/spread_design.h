#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include "datafiles/field_file.h"
#include "datafiles/spread_file.h"
#include "platform/file_report.h"

namespace quillory {

// A slot's spread file as the designer opens it: the fields as read (kept, so a save changes no
// field the user did not change) and the spread they say, unclamped and uncentred.
struct DesignFile {
  enum class State { New, Loaded, Refused };
  State state = State::New;
  QString message;   // for Refused: what to tell the user
  FieldFile fields;  // empty for a new spread
  SpreadDef spread;
};

// Spread file slot, or a new spread for the table's size when the slot has none.
DesignFile ReadDesignFile(const DataFileContext& files, int slot, QSize table);

// The file text for spread, written over the fields read: a field keeps the text it was read with
// unless the spread says something else there.
QString DesignFileText(const FieldFile& read, const SpreadDef& spread);

// The spread being designed for one slot. The undo stack's commands change it; the views redraw on
// changed().
class SpreadDesign : public QObject {
  Q_OBJECT

 public:
  explicit SpreadDesign(QObject* parent = nullptr) : QObject(parent) {}

  // Starts over with a file as read for slot.
  void open(int slot, DesignFile file);
  // The same spread, now belonging to another slot that has no file (a copy of a protected one).
  void moveToSlot(int slot);

  int slot() const { return slot_; }
  const SpreadDef& spread() const { return spread_; }
  // The spread as opened or last saved.
  const SpreadDef& stored() const { return stored_; }
  bool isNew() const { return read_.isEmpty(); }
  void setSpread(const SpreadDef& spread);

  QString fileText() const { return DesignFileText(read_, spread_); }
  // Writes the slot's file atomically; on success what was written becomes what a later save
  // compares against.
  FileReport save(const DataFileContext& files);

 signals:
  void changed();

 private:
  int slot_ = 0;
  FieldFile read_;
  SpreadDef stored_;
  SpreadDef spread_;
};

}  // namespace quillory
