/*
 * Converts between code page 932 bytes and QString with iconv, writing UTF-16LE straight into the
 * QString's buffer. Decoding lets iconv convert as far as it can, then steps over each refused
 * byte by hand and resets the converter before going on. Encoding splits the text at the
 * characters that stand for special single bytes, writes those bytes directly and converts each
 * run between them with iconv. The non-Try forms give one U+FFFD per byte or one "?" per unit when
 * no converter opens.
 */
#include "platform/cp932.h"

#include <QtGlobal>

#include <iconv.h>
#include <cerrno>

// iconv's UTF-16LE output is stored as QString units unchanged, which matches only on a
// little-endian host.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "UTF-16LE is used as QString's native layout");

namespace quillory {
namespace {

// Owns one iconv descriptor. iconv_open signals failure with (iconv_t)-1, and only a valid
// descriptor is closed; copying is forbidden so it is closed once.
class IconvHandle {
 public:
  IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~IconvHandle() {
    if (valid()) iconv_close(handle_);
  }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;

  bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return handle_; }

 private:
  iconv_t handle_;
};

// Private-use mapping of the single bytes that iconv refuses but Windows accepts.
char16_t SpecialByteToChar(unsigned char byte) {
  switch (byte) {
    case 0x80: return u'\u0080';
    case 0xA0: return u'\uF8F0';
    case 0xFD: return u'\uF8F1';
    case 0xFE: return u'\uF8F2';
    case 0xFF: return u'\uF8F3';
    default: return 0;
  }
}

int CharToSpecialByte(char16_t ch) {
  switch (ch) {
    case u'\u0080': return 0x80;
    case u'\uF8F0': return 0xA0;
    case u'\uF8F1': return 0xFD;
    case u'\uF8F2': return 0xFE;
    case u'\uF8F3': return 0xFF;
    default: return -1;
  }
}

}  // namespace

std::optional<QString> TryDecodeCp932(QByteArrayView bytes) {
  QString out;
  if (bytes.isEmpty()) return out;
  IconvHandle cd("UTF-16LE", "CP932");
  if (!cd.valid()) return std::nullopt;
  // Every byte yields at most one UTF-16 unit.
  out.resize(bytes.size());

  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = static_cast<size_t>(bytes.size());
  char16_t* const base = reinterpret_cast<char16_t*>(out.data());
  char16_t* cursor = base;

  while (inLeft > 0) {
    if (cd.valid()) {
      char* outPtr = reinterpret_cast<char*>(cursor);
      size_t outLeft = static_cast<size_t>(out.size() - (cursor - base)) * sizeof(char16_t);
      const size_t result = iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
      cursor = reinterpret_cast<char16_t*>(outPtr);
      // A successful call has consumed all input. Any error other than an invalid or incomplete
      // sequence ends decoding with what was converted so far.
      if (result != static_cast<size_t>(-1)) break;
      if (errno != EILSEQ && errno != EINVAL) break;
    }
    // An incomplete sequence at the end leaves bytes in inLeft. Each of them is then replaced one
    // at a time, so a lone trailing lead byte becomes one U+FFFD.
    if (inLeft == 0) break;
    // A byte iconv cannot take: keep the Windows single-byte meanings, replace the rest and
    // go on with the next byte so that a bracket after a broken lead byte is never swallowed.
    const auto byte = static_cast<unsigned char>(*in);
    const char16_t special = SpecialByteToChar(byte);
    *cursor++ = special ? special : u'\uFFFD';
    ++in;
    --inLeft;
    // Resets the shift state so the next call starts fresh after the skipped byte.
    if (cd.valid()) iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
  }
  out.truncate(static_cast<qsizetype>(cursor - base));
  return out;
}

QString DecodeCp932(QByteArrayView bytes) {
  std::optional<QString> text = TryDecodeCp932(bytes);
  return text ? *text : QString(bytes.size(), QChar(u'\uFFFD'));
}

std::optional<QByteArray> TryEncodeCp932(QStringView text) {
  QByteArray out;
  if (text.isEmpty()) return out;
  IconvHandle cd("CP932", "UTF-16LE");
  if (!cd.valid()) return std::nullopt;
  // Sized for the worst case of two bytes per unit; the buffer is resized as each run is
  // converted.
  out.reserve(text.size() * 2);

  auto convertRun = [&](qsizetype from, qsizetype to) {
    qsizetype pos = from;
    while (pos < to) {
      char* in = reinterpret_cast<char*>(const_cast<QChar*>(text.data() + pos));
      size_t inLeft = static_cast<size_t>(to - pos) * sizeof(char16_t);
      const qsizetype oldSize = out.size();
      // Two bytes per character is the most code page 932 needs.
      out.resize(oldSize + (to - pos) * 2);
      char* outPtr = out.data() + oldSize;
      size_t outLeft = static_cast<size_t>(to - pos) * 2;
      const size_t result = iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
      out.resize(outPtr - out.data());
      // The stop position follows from the bytes iconv left. Example: a run of 5 units stopping
      // with 4 bytes left gives pos = to - 2.
      pos = to - static_cast<qsizetype>(inLeft / sizeof(char16_t));
      if (result != static_cast<size_t>(-1)) break;
      // Unmappable character (or a lone surrogate): Windows writes its default character.
      out.append('?');
      // A valid surrogate pair is one character and becomes a single "?"; a lone surrogate is
      // stepped over alone.
      const bool pair = pos + 1 < to && text[pos].isHighSurrogate() && text[pos + 1].isLowSurrogate();
      pos += pair ? 2 : 1;
      iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
    }
  };

  qsizetype runStart = 0;
  // Example: "x", a special character, "y" converts "x", appends the special byte, then converts
  // "y" after the loop.
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int special = CharToSpecialByte(text[i].unicode());
    if (special < 0) continue;
    convertRun(runStart, i);
    out.append(static_cast<char>(special));
    runStart = i + 1;
  }
  convertRun(runStart, text.size());
  return out;
}

QByteArray EncodeCp932(QStringView text) {
  std::optional<QByteArray> bytes = TryEncodeCp932(text);
  // One "?" per UTF-16 unit, so a surrogate pair gives two.
  return bytes ? *bytes : QByteArray(text.size(), '?');
}

}  // namespace quillory
