#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <optional>

#include "display/caption_fit.h"
#include "display/table_element.h"

namespace quillory {

// Every element of the table carries what it is and its index (card box 12, menu button 4), so
// clicks and tests find it as the rest of the program names it. Index -1: the element is not in an
// array. Items that are no element (an editor placed on the table) carry nothing.
void MarkTableItem(QGraphicsItem& item, TableElement element, int index = -1);
std::optional<TableElement> TableItemElement(const QGraphicsItem& item);
int TableItemIndex(const QGraphicsItem& item);
// A mark drawn over an element (the menu bar's row marker) that shows something and takes no
// click: the element beneath gets the press and the pointer.
void MarkDecoration(QGraphicsItem& item);
bool IsDecoration(const QGraphicsItem& item);

// A picture box that takes the size of the picture put into it.
class PictureBox : public QGraphicsItem {
 public:
  explicit PictureBox(QGraphicsItem* parent = nullptr) : QGraphicsItem(parent) {}

  void setPicture(const QPixmap& picture);
  const QPixmap& picture() const { return picture_; }
  // A fixed size for boxes that are not sized by their picture (bars, panels); 0 follows it.
  void setFixedSize(QSize size);
  void setFill(const QColor& colour);  // painted under the picture; invalid: none
  // What a screen reader hears of the card it shows face up: its name and what its picture shows.
  // A new picture (a back) clears them.
  void setSpoken(const QString& name, const QString& description);
  const QString& spokenName() const { return spokenName_; }
  const QString& spokenDescription() const { return spokenDescription_; }
  void setFocusMark(bool shown);

  qreal left() const { return pos().x(); }
  qreal top() const { return pos().y(); }
  int width() const;
  int height() const;
  void moveTo(qreal left, qreal top) { setPos(left, top); }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QPixmap picture_;
  QSize fixedSize_;
  QColor fill_;
  QString spokenName_;
  QString spokenDescription_;
  bool focusMark_ = false;
};

// A label: its caption centred, transparent or on its back colour. It sizes itself to its caption
// unless given a fixed size (the buttons of the bars).
class TableLabel : public QGraphicsItem {
 public:
  explicit TableLabel(QGraphicsItem* parent = nullptr);

  void setCaption(const QString& caption);
  const QString& caption() const { return caption_; }
  void setLabelFont(const QFont& font);
  const QFont& labelFont() const { return font_; }
  void setForeColour(const QColor& colour);
  void setBackColour(const QColor& colour);
  void setOpaque(bool opaque);  // back style 1
  const QColor& foreColour() const { return fore_; }
  const QColor& backColour() const { return back_; }
  bool opaque() const { return opaque_; }
  void setFixedSize(QSize size);
  // Room between an auto-sized caption and the edges of its box (a greeting on a dark box).
  void setPadding(int pixels);
  // How the caption lies in a fixed-size label (centred unless told otherwise).
  void setAlignment(int flags);
  // The dotted mark of the keyboard focus, drawn inside the label on the screen only: a picture
  // of the table never shows it.
  void setFocusMark(bool shown);
  bool focusMark() const { return focusMark_; }

  qreal left() const { return pos().x(); }
  qreal top() const { return pos().y(); }
  int width() const { return measuredSize().width(); }
  int height() const { return measuredSize().height(); }
  void moveTo(qreal left, qreal top) { setPos(left, top); }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  void resizeToCaption();
  // Measured when first asked for, so a caption and a font set one after the other (as the start
  // does for every label) cost one measuring.
  QSize measuredSize() const;

  QString caption_;
  QFont font_;
  QColor fore_ = Qt::black;
  QColor back_ = Qt::white;
  bool opaque_ = false;
  bool focusMark_ = false;
  bool autoSize_ = true;
  int padding_ = 0;
  // The caption as a button of fixed size draws it, measured once per caption, font and size rather
  // than on every paint (the table repaints its labels while cards glide over them).
  mutable std::optional<FittedCaption> fitted_;
  int alignment_ = Qt::AlignCenter;
  mutable QSize size_;
  mutable bool measured_ = false;
};

// A surface that keeps what is drawn on it (lines, button frames) over a back colour and picture.
// Drawing it again after a clear gives back the colour and picture alone.
class DrawingSurface : public QGraphicsItem {
 public:
  explicit DrawingSurface(QGraphicsItem* parent = nullptr);

  // Grows (never shrinks) so drawings beyond the current size are kept when the table grows.
  void ensureSize(QSize size);
  QSize surfaceSize() const { return size_; }

  void setBackColour(const QColor& colour);
  const QColor& backColour() const { return backColour_; }
  // The picture drawn at the top left at its own size; a null picture removes it. Drawings are
  // erased, as a new picture replaces the surface.
  void setBackPicture(const QImage& picture);
  const QImage& backPicture() const { return backPicture_; }

  // Erases every drawing; the colour and picture stay.
  void eraseDrawings();
  // The keyboard focus mark around the part on the table, on the screen only.
  void setFocusMark(bool shown);
  bool focusMark() const { return focusMark_; }

  // Drawing modes of the line setting: 13 draws the pen colour, 6 inverts what lies below.
  enum class DrawMode { CopyPen = 13, Invert = 6 };
  void drawLine(QPointF from, QPointF to, const QColor& colour, int width, DrawMode mode);
  // One pixel wide, horizontal or vertical, ending before its end point, as a frame's edges are.
  void drawStroke(QPoint from, QPoint to, const QColor& colour);

  // What the surface shows: the colour, the picture and the drawings.
  QImage image() const;

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  void repaintBackground();
  // The colour and the picture, cut at the surface's size.
  void paintBackground(QPainter& painter) const;
  QImage composedBackground() const;
  // Drawings go into an image of their own, made when the first one is drawn: a surface that shows
  // only its colour and picture (the table at start) holds no full-size copy of them.
  QImage& drawingImage();

  QSize size_{1, 1};
  QImage image_;
  QColor backColour_ = Qt::white;
  QImage backPicture_;
  bool focusMark_ = false;
};

// Draws a one-pixel horizontal or vertical stroke into an image, leaving out its end point.
void DrawStrokeInto(QImage& image, QPoint from, QPoint to, const QColor& colour);

}  // namespace quillory
