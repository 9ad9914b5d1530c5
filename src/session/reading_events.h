#pragma once

#include <QObject>

namespace quillory {

// What happens in a reading that other parts follow: the windows showing a spread, the results
// window, the picture and page of a finished reading. Any part connects to what it needs; a
// receiver that goes is disconnected with it.
class ReadingEvents : public QObject {
  Q_OBJECT

 signals:
  // A spread file has been read, so the windows showing the spread follow it.
  void spreadLoaded();
  // Every card of the reading is open and the settings ask for the table's picture and the page.
  void resultPictureWanted();
  // A reading went into the history as its newest entry (the journal keeps it at once).
  void readingRecorded();
  // Every card of the reading is open (the journal keeps the table as it now lies).
  void readingOpened();
  // The text of the displayed reading was composed, so an open results window shows it.
  void resultTextComposed();
};

}  // namespace quillory
