/*
 * Builds Qt fonts from settings at a fixed 96 pixels per inch and lists the usable font families.
 * It also maps Windows Japanese font names to IPA fonts through Qt's global substitution table.
 */
#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

#include <cmath>

namespace quillory {

QFont FontFromSetting(const QString& name, double points) {
  QFont font(name);
  // Example: 10 points gives 13.33 and rounds to 13 pixels. Sizes rounding outside 1 to 1000
  // pixels, or NaN, fall back to 12 pixels.
  const double pixels = std::nearbyint(points * 96.0 / 72.0);
  font.setPixelSize(pixels >= 1.0 && pixels <= 1000.0 ? static_cast<int>(pixels) : 12);
  return font;
}

double RealisedPoints(const QFont& font) {
  // A font sized in points reports a pixel size of -1, so the matched font's pixel size is used
  // instead. Example: 13 pixels gives 9.75 points.
  const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  return pixels * 72.0 / 96.0;
}

QStringList ScreenFontNames() {
  QStringList names;
  for (const QString& family : QFontDatabase::families()) {
    if (!family.startsWith(QLatin1Char('@'))) names.append(family);
  }
  return names;
}

void RegisterFontSubstitutions() {
  struct Mapping {
    const char16_t* windowsName;
    const char16_t* installed;
  };
  static constexpr Mapping kMappings[] = {
      {u"ＭＳ Ｐ明朝", u"IPAPMincho"},  {u"MS PMincho", u"IPAPMincho"}, {u"ＭＳ Ｐゴシック", u"IPAPGothic"},
      {u"MS PGothic", u"IPAPGothic"},   {u"ＭＳ 明朝", u"IPAMincho"},   {u"MS Mincho", u"IPAMincho"},
      {u"ＭＳ ゴシック", u"IPAGothic"}, {u"MS Gothic", u"IPAGothic"},
  };
  // The table is global to QFont, so this must run before fonts with these names are created.
  for (const Mapping& m : kMappings) {
    QFont::insertSubstitution(QString::fromUtf16(m.windowsName), QString::fromUtf16(m.installed));
  }
}

}  // namespace quillory
