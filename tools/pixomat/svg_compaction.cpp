/*
 * Shrinks an SVG document of the simple form the generator writes: it splits the text into tags
 * and text, rounds attribute numbers to a few decimals, rewrites path data as relative commands,
 * and drops attributes that only restate defaults. Empty groups are removed, and a group around a
 * single shape is folded into that shape. The svg element's width and height become the given
 * size, and tags are written one per line. A document the tokenizer cannot read, or one with no
 * svg element, comes back unchanged.
 */
#include "pixomat/svg_compaction.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillory::pixomat {
namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

struct Token {
  // Declaration covers every tag beginning with "<?" or "<!", comments included, which are kept
  // whole as text.
  enum Kind { Open, Close, Empty, Declaration, Text } kind = Text;
  std::string name;  // a tag's; a declaration's or a text's whole characters
  Attributes attributes;
  bool isTag() const { return kind != Text; }
};

// Indexed by the number of decimals, so decimals must be 0 to 4.
constexpr std::array<std::int64_t, 5> kPowers = {1, 10, 100, 1000, 10000};

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Bounded far beyond any drawing, so a wild number cannot overflow the arithmetic on it.
std::int64_t Scaled(double value, int decimals) {
  // NaN and infinities become 0.
  if (!std::isfinite(value)) return 0;
  // ±1e9 times 10^4 is 1e13, far inside the int64 range. llround rounds halves away from zero:
  // 1.23456 at 2 decimals gives 123.
  return std::llround(std::clamp(value, -1e9, 1e9) * double(kPowers[size_t(decimals)]));
}

// A number given in units of 10^-decimals, written shortest: no trailing zeros, no "-0", and with
// leadingZero false ".5" for 0.5.
void AppendFixed(std::string& out, std::int64_t scaled, int decimals, bool leadingZero) {
  // Zero is written without a sign, so "-0" never appears.
  if (scaled == 0) {
    out += '0';
    return;
  }
  const std::int64_t magnitude = scaled < 0 ? -scaled : scaled;
  const std::int64_t whole = magnitude / kPowers[size_t(decimals)];
  std::int64_t fraction = magnitude % kPowers[size_t(decimals)];
  if (scaled < 0) out += '-';
  // With scaled = -50 and 2 decimals: whole 0, fraction 50 becomes 5 with one digit, giving "-.5",
  // or "-0.5" when leadingZero is true.
  if (whole != 0 || leadingZero || fraction == 0) out += std::to_string(whole);
  if (fraction == 0) return;
  int digits = decimals;
  while (fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  const std::string text = std::to_string(fraction);
  out += '.';
  // Restores zeros lost after the point: scaled 5 at 2 decimals gives text "5", one pad zero,
  // ".05".
  out.append(size_t(digits) - text.size(), '0');
  out += text;
}

bool ReadNumber(std::string_view text, size_t& at, double& value) {
  const char* begin = text.data() + at;
  // from_chars ignores the locale, accepts a leading '-' but not '+', and also reads exponents; on
  // failure at is left where it was.
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  if (error != std::errc() || end == begin) return false;
  at += size_t(end - begin);
  return true;
}

// Every number of an attribute value rounded; the characters between them kept.
std::string RoundNumbers(std::string_view value, int decimals) {
  std::string out;
  size_t at = 0;
  while (at < value.size()) {
    const char c = value[at];
    double number = 0;
    // A '-' or '.' that does not begin a number falls to the else branch and is copied, like the
    // letters and brackets around numbers.
    if (((c >= '0' && c <= '9') || c == '-' || c == '.') && ReadNumber(value, at, number)) {
      AppendFixed(out, Scaled(number, decimals), decimals, true);
    } else {
      out += c;
      ++at;
    }
  }
  return out;
}

// Path data of absolute M, L and C commands (what the generator writes) in relative commands. The
// points are rounded before the steps between them are taken, so no error adds up along a path. A
// letter is written only where the command changes, and no separator where a sign or a second
// decimal point parts two numbers. Any other path data is only rounded.
std::string CompactPath(std::string_view data) {
  std::string out;
  // Holds the relative letter last applied, so the next segment can tell whether its letter can be
  // left out.
  char written = 0;  // the command further numbers continue
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool separate = false;  // whether the next number follows another
  bool lastHasPoint = false;
  const auto number = [&](std::int64_t value) {
    std::string text;
    AppendFixed(text, value, 2, false);
    // A space is needed only before a number that begins with a digit, or with '.' after a number
    // that already has a point: "1.5" then ".5" becomes "1.5.5", but "1" then ".5" becomes "1 .5".
    if (separate && text.front() != '-' && !(text.front() == '.' && lastHasPoint)) out += ' ';
    out += text;
    lastHasPoint = text.find('.') != std::string::npos;
    separate = true;
  };
  char command = 0;
  std::vector<double> numbers;
  const auto flush = [&] {
    // Before the first command only an empty list is accepted; numbers with no command make the
    // whole path fall back to plain rounding.
    if (command == 0) return numbers.empty();
    const size_t pairs = command == 'C' ? 3 : 1;
    // A command with no numbers, or a count that is not a whole number of points (2 numbers for M
    // and L, 6 for C), also falls back.
    if (numbers.empty() || numbers.size() % (2 * pairs) != 0) return false;
    for (size_t start = 0; start < numbers.size(); start += 2 * pairs) {
      const char relative = char(command - 'A' + 'a');
      // After a move, pairs go on as lines; a repeated line or curve needs no letter.
      const bool implied =
          (relative == 'l' && (written == 'l' || written == 'm')) || (relative == 'c' && written == 'c');
      if (!implied) {
        out += relative;
        separate = false;
      }
      written = relative;
      std::int64_t endX = x;
      std::int64_t endY = y;
      // In SVG a relative curve's control points and end point are all measured from the segment's
      // start, which stays in x and y; endX and endY keep the last pair, which becomes the new
      // current point. From (10, 0), L 12.5 3 writes 2.5 and 3.
      for (size_t i = start; i < start + 2 * pairs; i += 2) {
        endX = Scaled(numbers[i], 2);
        endY = Scaled(numbers[i + 1], 2);
        number(endX - x);
        number(endY - y);
      }
      // The current point starts at 0, 0, so the first m's numbers equal the absolute ones, as SVG
      // reads an initial m.
      x = endX;
      y = endY;
    }
    numbers.clear();
    return true;
  };
  size_t at = 0;
  while (at < data.size()) {
    const char c = data[at];
    if (IsSpace(c) || c == ',') {
      ++at;
    } else if (c == 'M' || c == 'L' || c == 'C') {
      if (!flush()) return RoundNumbers(data, 2);
      command = c;
      ++at;
    } else {
      double value = 0;
      if (!ReadNumber(data, at, value)) return RoundNumbers(data, 2);
      numbers.push_back(value);
    }
  }
  // The last command has no following letter to flush it.
  if (!flush()) return RoundNumbers(data, 2);
  return out;
}

// The generator's document as tokens; false when it is not the simple XML it writes.
bool Tokenize(std::string_view text, std::vector<Token>& tokens) {
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] != '<') {
      // find returns npos when no '<' follows, and min turns that into the end of the text.
      const size_t end = std::min(text.find('<', at), text.size());
      tokens.push_back({Token::Text, std::string(text.substr(at, end - at)), {}});
      at = end;
      continue;
    }
    if (at + 1 >= text.size()) return false;
    if (text[at + 1] == '?' || text[at + 1] == '!' || text[at + 1] == '/') {
      const size_t end = text.find('>', at);
      if (end == std::string_view::npos) return false;
      if (text[at + 1] == '/') {
        // Trailing spaces inside a close tag are dropped so "</g >" still matches "g".
        std::string_view name = text.substr(at + 2, end - at - 2);
        while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
        tokens.push_back({Token::Close, std::string(name), {}});
      } else {
        tokens.push_back({Token::Declaration, std::string(text.substr(at, end - at + 1)), {}});
      }
      at = end + 1;
      continue;
    }
    size_t i = at + 1;
    while (i < text.size() && !IsSpace(text[i]) && text[i] != '/' && text[i] != '>') ++i;
    Token tag{Token::Open, std::string(text.substr(at + 1, i - at - 1)), {}};
    for (;;) {
      while (i < text.size() && IsSpace(text[i])) ++i;
      if (i >= text.size()) return false;
      if (text[i] == '>') {
        ++i;
        break;
      }
      if (text[i] == '/') {
        if (i + 1 >= text.size() || text[i + 1] != '>') return false;
        tag.kind = Token::Empty;
        i += 2;
        break;
      }
      const size_t nameStart = i;
      while (i < text.size() && text[i] != '=' && !IsSpace(text[i])) ++i;
      const std::string_view name = text.substr(nameStart, i - nameStart);
      while (i < text.size() && IsSpace(text[i])) ++i;
      // Only double-quoted values are read; any other form makes tokenizing fail, and the document
      // is returned as it came.
      if (i + 1 >= text.size() || text[i] != '=' || text[i + 1] != '"') return false;
      const size_t valueStart = i + 2;
      const size_t valueEnd = text.find('"', valueStart);
      if (valueEnd == std::string_view::npos || name.empty()) return false;
      tag.attributes.emplace_back(std::string(name), std::string(text.substr(valueStart, valueEnd - valueStart)));
      i = valueEnd + 1;
    }
    tokens.push_back(std::move(tag));
    at = i;
  }
  return true;
}

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Drops attributes whose value is the default and font attributes on groups, then rounds the rest
// to 2 decimals for lengths and points, 3 for opacities and offsets, and 4 for transforms.
void Tidy(Token& tag, QSize size) {
  Attributes kept;
  for (auto& [name, value] : tag.attributes) {
    if ((name == "vector-effect" && value == "none") ||
        (OneOf(name, {"fill-opacity", "stroke-opacity", "stop-opacity"}) && value == "1") ||
        (name == "transform" && value == "matrix(1,0,0,1,0,0)") || (tag.name == "g" && name.starts_with("font-"))) {
      continue;
    }
    // Checked before the rounding list, so the svg element's own width and height are replaced and
    // not rounded.
    if (tag.name == "svg" && OneOf(name, {"width", "height"})) {
      value = std::to_string(name == "width" ? size.width() : size.height());
    } else if (name == "d") {
      value = CompactPath(value);
    } else if (OneOf(name, {"x", "y", "width", "height", "cx", "cy", "r", "rx", "ry", "x1", "y1", "x2", "y2", "fx",
                            "fy", "stroke-width", "points"})) {
      value = RoundNumbers(value, 2);
    } else if (OneOf(name, {"offset", "opacity", "fill-opacity", "stroke-opacity", "stop-opacity"})) {
      value = RoundNumbers(value, 3);
    } else if (name == "transform") {
      value = RoundNumbers(value, 4);
    }
    kept.emplace_back(std::move(name), std::move(value));
  }
  tag.attributes = std::move(kept);
}

// True when any attribute name appears on both; a group and its single shape that share one are
// not merged, so no element gets the same attribute twice.
bool SharesAttribute(const Token& a, const Token& b) {
  return std::any_of(a.attributes.begin(), a.attributes.end(), [&b](const auto& attribute) {
    return std::any_of(b.attributes.begin(), b.attributes.end(),
                       [&attribute](const auto& other) { return other.first == attribute.first; });
  });
}

}  // namespace

QByteArray CompactSvg(const QByteArray& svg, QSize size) {
  std::vector<Token> tokens;
  // The input is returned unchanged when tokenizing fails or there is no svg element.
  if (!Tokenize(std::string_view(svg.constData(), size_t(svg.size())), tokens) ||
      std::none_of(tokens.begin(), tokens.end(),
                   [](const Token& token) { return token.kind == Token::Open && token.name == "svg"; }))
    return svg;
  std::vector<Token> kept;
  for (Token& token : tokens) {
    // Whitespace-only text is dropped; the writing loop puts its own newlines between tags.
    if (token.kind == Token::Text && std::all_of(token.name.begin(), token.name.end(), IsSpace)) continue;
    if (token.kind == Token::Open || token.kind == Token::Empty) Tidy(token, size);
    // An open g directly followed by its close is an empty group and both are dropped; this
    // repeats outward, so <g><g></g></g> vanishes entirely.
    if (token.kind == Token::Close && token.name == "g" && !kept.empty()) {
      Token& last = kept.back();
      if (last.kind == Token::Open && last.name == "g") {
        kept.pop_back();
        continue;
      }
      // The pattern [<g …>, <shape/>] followed by </g> is a group around exactly one shape.
      if (kept.size() >= 2 && last.kind == Token::Empty &&
          OneOf(last.name, {"path", "rect", "circle", "ellipse", "polygon", "polyline", "image"})) {
        Token& group = kept[kept.size() - 2];
        if (group.kind == Token::Open && group.name == "g" && !SharesAttribute(group, last)) {
          // The group's attributes go before the shape's own.
          last.attributes.insert(last.attributes.begin(), group.attributes.begin(), group.attributes.end());
          // The shape replaces the group's open tag and its old slot is popped, while the close
          // tag is skipped by continue; the folded shape is again a single empty element, so an
          // outer group around it can fold in turn.
          group = std::move(last);
          kept.pop_back();
          continue;
        }
      }
    }
    kept.push_back(std::move(token));
  }

  std::string out;
  // Half the input size is a first guess for the output; the string grows if it is wrong.
  out.reserve(size_t(svg.size()) / 2);
  bool afterTag = false;
  for (const Token& token : kept) {
    // A newline goes only between two adjacent tags, so an element holding text, such as
    // <text>abc</text>, stays on one line.
    if (token.isTag() && afterTag) out += '\n';
    afterTag = token.isTag();
    switch (token.kind) {
      case Token::Text:
      case Token::Declaration: out += token.name; break;
      case Token::Close: out += "</" + token.name + '>'; break;
      case Token::Open:
      case Token::Empty:
        out += '<' + token.name;
        for (const auto& [name, value] : token.attributes) out += ' ' + name + "=\"" + value + '"';
        out += token.kind == Token::Empty ? "/>" : ">";
        break;
    }
  }
  // The document ends with a newline.
  out += '\n';
  return QByteArray(out.data(), qsizetype(out.size()));
}

}  // namespace quillory::pixomat
