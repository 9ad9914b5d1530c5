/*
 * Turns a "Member = value" settings source into a Settings object. MemberTable lists each settings
 * member with its name, kind, range and index bounds, plus a function that returns the address of
 * the field, array element or colour part inside a Settings. ApplySettingsSource splits each line,
 * looks the name up in that table, checks the index and repeats, and hands the value to Assign,
 * which picks its conversion by the kind of function stored. SettingsOfEmptyFile supplies the
 * starting values by writing a TAROT.DAT holding only the version into a temporary folder and
 * reading it back, and SettingsMembers gives the table's descriptions without the functions.
 */
#include "settings_source.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <variant>

#include "platform/app_directory.h"
#include "platform/text_files.h"

namespace quillory::qdata {
namespace {

using TextAccess = QString* (*)(Settings&, int);
using Int16Access = qint16* (*)(Settings&, int);
using Int32Access = qint32* (*)(Settings&, int);
using SingleAccess = float* (*)(Settings&, int);
using Access = std::variant<TextAccess, Int16Access, Int32Access, SingleAccess>;

// The index is ignored; each instantiation is a plain function, so its address fits the matching
// accessor pointer type.
template <auto Member>
auto* Scalar(Settings& s, int) {
  return &(s.*Member);
}
// The index is used as written, with no check here: SpreadNames[1] touches element 1.
// ApplySettingsSource checks it against firstIndex and lastIndex before any call.
template <auto Member>
auto* Element(Settings& s, int i) {
  return &(s.*Member)[static_cast<std::size_t>(i)];
}
// Reaches one part of a colour group through two member pointers, for example LabelColours then
// Fore.
template <auto Group, auto Part>
QString* PartOf(Settings& s, int) {
  return &((s.*Group).*Part);
}

// The description the checks and SettingsMembers use, and the accessor whose variant alternative
// decides how Assign converts the value.
struct Member {
  SettingsMemberInfo info;
  Access access;
};

// Upper bounds for ranges; 60000 hundredths of a second is 600 seconds of shuffle time.
constexpr qint64 kMaxDelay = 100000000;
constexpr qint64 kMaxColour = 0xFFFFFF;
constexpr qint64 kMaxShuffleHundredths = 60000;
constexpr qint64 kMaxFontSize = 1000;

// Only the name is set; every other field keeps SettingsMemberInfo's default.
Member Text(const char* name, TextAccess access) { return {{QString::fromLatin1(name)}, access}; }
Member Colour(const char* name, TextAccess access) {
  // A colour is a number from 0 to kMaxColour held as text.
  return {{QString::fromLatin1(name), false, 0, 0, SettingsValueKind::Colour, 0, kMaxColour}, access};
}
Member Style(const char* name, TextAccess access) {
  // A style is 0 or 1, held as text.
  return {{QString::fromLatin1(name), false, 0, 0, SettingsValueKind::Style, 0, 1}, access};
}
// Int is deduced from the accessor, so without explicit bounds the range is that type's own, for
// example -32768 to 32767 for a qint16 member.
template <typename Int>
Member Number(const char* name, Int* (*access)(Settings&, int), qint64 low = std::numeric_limits<Int>::min(),
              qint64 high = std::numeric_limits<Int>::max()) {
  return {{QString::fromLatin1(name), false, 0, 0, SettingsValueKind::Integer, low, high}, access};
}
// Takes the Member by value and returns the changed copy.
Member Indexed(Member m, int first, int last) {
  m.info.indexed = true;
  m.info.firstIndex = first;
  m.info.lastIndex = last;
  return m;
}

template <auto Group>
void AddTriple(QList<Member>& table, const char* name) {
  const QString base = QString::fromLatin1(name);
  table.append({{base + QStringLiteral(".Fore"), false, 0, 0, SettingsValueKind::Colour, 0, kMaxColour},
                &PartOf<Group, &ColourTriple::Fore>});
  table.append({{base + QStringLiteral(".Back"), false, 0, 0, SettingsValueKind::Colour, 0, kMaxColour},
                &PartOf<Group, &ColourTriple::Back>});
  table.append({{base + QStringLiteral(".Style"), false, 0, 0, SettingsValueKind::Style, 0, 1},
                &PartOf<Group, &ColourTriple::Style>});
}

template <auto Group>
void AddPair(QList<Member>& table, const char* name) {
  const QString base = QString::fromLatin1(name);
  table.append({{base + QStringLiteral(".Fore"), false, 0, 0, SettingsValueKind::Colour, 0, kMaxColour},
                &PartOf<Group, &ColourPair::Fore>});
  table.append({{base + QStringLiteral(".Back"), false, 0, 0, SettingsValueKind::Colour, 0, kMaxColour},
                &PartOf<Group, &ColourPair::Back>});
}

// One table of every member; the command, its checks and the tests all walk it.
const QList<Member>& MemberTable() {
  // Built once, on the first call; ApplySettingsSource keeps pointers into this list, which stay
  // valid because it never changes afterwards.
  static const QList<Member> table = [] {
    using S = Settings;
    QList<Member> t;
    // The order of appends is the order SettingsMembers returns.
    t.append(Indexed(Text("SpreadNames", &Element<&S::SpreadNames>), 1, kSpreadSlots));
    t.append(Indexed(Number("SpreadProtected", &Element<&S::SpreadProtected>, 0, 1), 1, kSpreadSlots));
    t.append(Number("StartBackground", &Scalar<&S::StartBackground>, 0, 9));
    t.append(Text("Reserved102", &Scalar<&S::Reserved102>));
    t.append(Text("Reserved103", &Scalar<&S::Reserved103>));
    t.append(Number("ShuffleMotionDelay", &Scalar<&S::ShuffleMotionDelay>, 0, kMaxDelay));
    t.append(Number("CardMotionDelay", &Scalar<&S::CardMotionDelay>, 0, kMaxDelay));
    t.append(Number("UseStartBackground", &Scalar<&S::UseStartBackground>, 0, 1));
    t.append(Number("MaximiseAtStart", &Scalar<&S::MaximiseAtStart>, 0, 1));
    t.append(Number("KeepWindowGeometry", &Scalar<&S::KeepWindowGeometry>, 0, 1));
    t.append(Number("ShowCardOperations", &Scalar<&S::ShowCardOperations>, 0, 1));
    t.append(Number("ShowOperationHelp", &Scalar<&S::ShowOperationHelp>, 0, 1));
    t.append(Number("WindowLeft", &Scalar<&S::WindowLeft>));
    t.append(Number("WindowTop", &Scalar<&S::WindowTop>));
    t.append(Number("WindowWidth", &Scalar<&S::WindowWidth>));
    t.append(Number("WindowHeight", &Scalar<&S::WindowHeight>));
    t.append(Number("WindowState", &Scalar<&S::WindowState>, 0, 2));
    t.append(Text("StartMessage", &Scalar<&S::StartMessage>));
    t.append(Colour("ScreenBackColour", &Scalar<&S::ScreenBackColour>));
    AddTriple<&S::LabelColours>(t, "LabelColours");
    AddTriple<&S::CardNameColours>(t, "CardNameColours");
    AddTriple<&S::MessageColours>(t, "MessageColours");
    AddTriple<&S::OperationColours>(t, "OperationColours");
    AddTriple<&S::OperationHelpColours>(t, "OperationHelpColours");
    t.append(Colour("LineColour", &Scalar<&S::LineColour>));
    // A pen mix mode 1-16; 0 or empty becomes 13 when the main window loads.
    t.append({{QStringLiteral("LineDrawMode"), false, 0, 0, SettingsValueKind::Integer, 0, 16},
              TextAccess(&Scalar<&S::LineDrawMode>)});
    AddPair<&S::MeaningTopBarColours>(t, "MeaningTopBarColours");
    AddPair<&S::MeaningBottomBarColours>(t, "MeaningBottomBarColours");
    t.append(Colour("MeaningPanelBackColour", &Scalar<&S::MeaningPanelBackColour>));
    AddTriple<&S::MeaningLabelColours>(t, "MeaningLabelColours");
    AddTriple<&S::MeaningCardNameColours>(t, "MeaningCardNameColours");
    AddTriple<&S::MeaningOrientationColours>(t, "MeaningOrientationColours");
    AddTriple<&S::MeaningTextColours>(t, "MeaningTextColours");
    t.append(Text("Reserved153", &Scalar<&S::Reserved153>));
    t.append(Text("Reserved154", &Scalar<&S::Reserved154>));
    // Font arrays count from 0, while the spread and caption arrays count from 1.
    t.append(Indexed(Text("FontNames", &Element<&S::FontNames>), 0, kFontGroups - 1));
    // The only member stored as a float, so it is the only one Assign handles through
    // SingleAccess.
    t.append(Indexed({{QStringLiteral("FontSizes"), false, 0, 0, SettingsValueKind::Single, 0, kMaxFontSize},
                      SingleAccess(&Element<&S::FontSizes>)},
                     0, kFontGroups - 1));
    t.append(Number("KeepResultLogs", &Scalar<&S::KeepResultLogs>, 0, 1));
    t.append(Number("ShowCardMotion", &Scalar<&S::ShowCardMotion>, 0, 1));
    t.append(Number("CardMoveFrames", &Scalar<&S::CardMoveFrames>, 0, 1000));
    t.append(Number("ExportResultHtml", &Scalar<&S::ExportResultHtml>, 0, 1));
    t.append(Number("ShuffleEndTime", &Scalar<&S::ShuffleEndTime>, 0, kMaxShuffleHundredths));
    t.append(Number("StretchBackground", &Scalar<&S::StretchBackground>, 0, 1));
    t.append(Indexed(Text("TarotListCaptions", &Element<&S::TarotListCaptions>), 1, kTarotListCaptions));
    t.append(Colour("ButtonNormalFore", &Scalar<&S::ButtonNormalFore>));
    t.append(Colour("ButtonNormalBack", &Scalar<&S::ButtonNormalBack>));
    t.append(Style("ButtonNormalStyle", &Scalar<&S::ButtonNormalStyle>));
    t.append(Colour("ButtonSelectedFore", &Scalar<&S::ButtonSelectedFore>));
    t.append(Colour("ButtonSelectedBack", &Scalar<&S::ButtonSelectedBack>));
    t.append(Style("ButtonSelectedStyle", &Scalar<&S::ButtonSelectedStyle>));
    t.append(Indexed(Text("RuneListCaptions", &Element<&S::RuneListCaptions>), 1, kRuneListCaptions));
    t.append(Number("AutoAdjustPositions", &Scalar<&S::AutoAdjustPositions>, 0, 1));
    t.append(Number("ImageSet", &Scalar<&S::ImageSet>, 0, 4));
    return t;
  }();
  return table;
}

// Sets the member from the value text; an error message when the value does not fit.
QString Assign(const Member& m, int index, const QString& value, Settings& s) {
  const SettingsMemberInfo& info = m.info;
  // An empty value sets 0 with no error. Otherwise the value must parse and lie within info.low to
  // info.high, so "WindowState = 3" gives "WindowState must be 0 to 2, not 3".
  const auto integer = [&](qint64& out) -> QString {
    if (value.isEmpty()) {
      out = 0;
      return {};
    }
    const std::optional<qint64> n = ParseInteger(value);
    if (!n) return QCoreApplication::translate("QdataSource", "\"%1\" is not a whole number").arg(value);
    if (*n < info.low || *n > info.high) {
      return QCoreApplication::translate("QdataSource", "%1 must be %2 to %3, not %4")
          .arg(info.name)
          .arg(info.low)
          .arg(info.high)
          .arg(*n);
    }
    out = *n;
    return {};
  };

  // The accessor's alternative picks the conversion; the member kind matters only among text
  // members.
  if (const auto* text = std::get_if<TextAccess>(&m.access)) {
    QString stored;
    if (info.kind == SettingsValueKind::Text) {
      // Escapes are resolved first, so the storage check sees the text that would be stored.
      stored = UnescapeText(value);
      if (const QString problem = TextStorageProblem(stored); !problem.isEmpty()) return problem;
    } else {
      // Colours, styles and the draw mode are numbers held as text; empty stays empty.
      qint64 n = 0;
      if (const QString problem = integer(n); !problem.isEmpty()) return problem;
      // The parsed number is stored in decimal form, not as the source spelled it.
      if (!value.isEmpty()) stored = QString::number(n);
    }
    *(*text)(s, index) = stored;
  } else if (const auto* int16 = std::get_if<Int16Access>(&m.access)) {
    // The range check runs before the narrowing cast below.
    qint64 n = 0;
    if (const QString problem = integer(n); !problem.isEmpty()) return problem;
    *(*int16)(s, index) = static_cast<qint16>(n);
  } else if (const auto* int32 = std::get_if<Int32Access>(&m.access)) {
    qint64 n = 0;
    if (const QString problem = integer(n); !problem.isEmpty()) return problem;
    *(*int32)(s, index) = static_cast<qint32>(n);
  } else if (const auto* single = std::get_if<SingleAccess>(&m.access)) {
    bool ok = value.isEmpty();
    const double size = ok ? 0.0 : value.toDouble(&ok);
    if (!ok || !std::isfinite(size))
      return QCoreApplication::translate("QdataSource", "\"%1\" is not a number").arg(value);
    // The bounds are compared as doubles and the message repeats the value as written, such as
    // "FontSizes must be 0 to 1000, not 1200.5".
    if (size < static_cast<double>(info.low) || size > static_cast<double>(info.high)) {
      return QCoreApplication::translate("QdataSource", "%1 must be %2 to %3, not %4")
          .arg(info.name)
          .arg(info.low)
          .arg(info.high)
          .arg(value);
    }
    *(*single)(s, index) = static_cast<float>(size);
  }
  // An empty string means the value was stored.
  return {};
}

}  // namespace

QList<SettingsMemberInfo> SettingsMembers() {
  QList<SettingsMemberInfo> members;
  // The descriptions come in table order, without the accessors.
  for (const Member& m : MemberTable()) members.append(m.info);
  return members;
}

Settings SettingsOfEmptyFile() {
  Settings settings;
  QTemporaryDir dir;
  // On any failure of the temporary folder, a default-constructed Settings is returned instead of
  // the reader's values.
  if (!dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("DATA"))) return settings;
  const AppDirectory appDir(dir.path());
  // A file holding just the version field, so the reader supplies its own value for every other
  // member.
  if (!WriteTextFile(PackFields({kDataVersion}), appDir.path(QStringLiteral("DATA/TAROT.DAT")))) {
    return settings;
  }
  QString loadedVersion;
  // The temporary folder and its file are removed when dir goes out of scope.
  ReadSettings({appDir, loadedVersion}, settings);
  return settings;
}

SettingsSourceResult ApplySettingsSource(QStringView source, Settings& settings) {
  SettingsSourceResult result;
  QHash<QString, const Member*> byName;
  // Names map to pointers into the static table, which outlives this call.
  for (const Member& m : MemberTable()) byName.insert(m.info.name, &m);
  // Maps each member or element key to the line that first set it.
  QHash<QString, int> setOn;
  // The name is matched lazily, then a bracketed integer at the end, spaces allowed: "FontNames [
  // 2 ]" gives FontNames and 2. A minus sign is captured, so "FontNames[-1]" gets the out-of-range
  // message instead of "unknown member".
  static const QRegularExpression indexed(QStringLiteral("^(.*?)\\s*\\[\\s*(-?\\d+)\\s*\\]$"));

  const QStringList lines = SourceLines(source);
  for (int index = 0; index < lines.size(); ++index) {
    // Line numbers in messages count from 1.
    const int line = index + 1;
    const QString text = lines[index].trimmed();
    // Only a whole line can be a comment; a '#' after the '=' stays part of the value.
    if (text.isEmpty() || text.startsWith(u'#')) continue;
    const auto error = [&](const QString& message) { result.errors.append({line, message}); };
    // Only the first '=' splits the line, so the value may itself contain '='.
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) {
      error(QStringLiteral("expected \"Member = value\", found \"%1\"").arg(text));
      continue;
    }
    QString name = text.left(equals).trimmed();
    const QString value = text.mid(equals + 1).trimmed();
    std::optional<int> arrayIndex;
    if (const QRegularExpressionMatch m = indexed.match(name); m.hasMatch()) {
      name = m.captured(1);
      arrayIndex = m.captured(2).toInt();
    }
    const Member* member = byName.value(name);
    if (member == nullptr) {
      QString hint;
      // A member spelled with other letter case gets a hint: "windowleft" suggests WindowLeft.
      for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
          hint = QCoreApplication::translate("QdataSource", " (did you mean %1?)").arg(it.key());
      }
      error(QCoreApplication::translate("QdataSource", "unknown member \"%1\"%2").arg(name, hint));
      continue;
    }
    const SettingsMemberInfo& info = member->info;
    if (info.indexed && !arrayIndex) {
      error(QCoreApplication::translate("QdataSource", "%1 needs an index, %1[%2] to %1[%3]")
                .arg(name)
                .arg(info.firstIndex)
                .arg(info.lastIndex));
      continue;
    }
    if (!info.indexed && arrayIndex) {
      error(QCoreApplication::translate("QdataSource", "%1 is not an array").arg(name));
      continue;
    }
    if (arrayIndex && (*arrayIndex < info.firstIndex || *arrayIndex > info.lastIndex)) {
      error(QCoreApplication::translate("QdataSource", "index %1 is outside %2[%3] to %2[%4]")
                .arg(*arrayIndex)
                .arg(name)
                .arg(info.firstIndex)
                .arg(info.lastIndex));
      continue;
    }
    // The key is rebuilt from the parsed parts, so "FontNames[2]" and "FontNames [ 2 ]" count as
    // the same element.
    const QString key = arrayIndex ? QStringLiteral("%1[%2]").arg(name).arg(*arrayIndex) : name;
    if (setOn.contains(key)) {
      error(
          QCoreApplication::translate("QdataSource", "%1 set twice (first on line %2)").arg(key).arg(setOn.value(key)));
      continue;
    }
    // The line is recorded before Assign runs, so even a value that fails blocks a later line for
    // the same key.
    setOn.insert(key, line);
    // Scalar members get index 0, which their accessors ignore.
    if (const QString problem = Assign(*member, arrayIndex.value_or(0), value, settings); !problem.isEmpty()) {
      error(problem);
      continue;
    }
    // Checked only after the value was stored: 50 warns that it is 0.5 seconds, while 0 and
    // anything from 100 up give no warning.
    if (name == u"ShuffleEndTime" && settings.ShuffleEndTime > 0 && settings.ShuffleEndTime < 100) {
      result.warnings.append({line, QCoreApplication::translate(
                                        "QdataSource", "ShuffleEndTime is in hundredths of a second: %1 is %2 seconds")
                                        .arg(settings.ShuffleEndTime)
                                        .arg(settings.ShuffleEndTime / 100.0)});
    }
  }
  // settings already holds every line that passed, even when errors were found; the settings
  // command writes nothing in that case.
  return result;
}

}  // namespace quillory::qdata
