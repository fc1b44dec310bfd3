// Label fonts in the web build, read by the page's own script: every table read goes through a
// DataView, which throws on any offset past the file, so a truncated or garbled font is refused
// (or a glyph falls back to glyph 0) and nothing reads outside the font's bytes. The tables and
// the choices are the ones the hosts' FreeType reads (the Unicode character map, unscaled
// advances, the kerning table, the horizontal header), with the same arithmetic in C++ after,
// so labels measure the same on every host.
// Trap: each script below is one line once the preprocessor is done with it, so every statement
// ends in a semicolon, and it uses double quotes only.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/label_font.h"
#include "engine/asset_file.h"

// Reads the font's tables into the page's font list; its number there, or 0 when refused.
// out: units per em, ascent, descent.
EM_JS(int, qv_font_open, (const unsigned char* bytes, int length, int* out), {
  var fonts = Module["qvLabelFonts"] || (Module["qvLabelFonts"] = []);
  try {
    var d = new DataView(HEAPU8.slice(bytes, bytes + length).buffer);
    var tables = {};
    var count = d.getUint16(4);
    for (var i = 0; i < count; i++) {
      var at = 12 + 16 * i;
      var tag = String.fromCharCode(d.getUint8(at), d.getUint8(at + 1), d.getUint8(at + 2), d.getUint8(at + 3));
      tables[tag] = {offset: d.getUint32(at + 8), length: d.getUint32(at + 12)};
    }
    var need = ["head", "hhea", "hmtx", "cmap"];
    for (var n = 0; n < need.length; n++) {
      var t = tables[need[n]];
      if (!t || t.offset + t.length > length) return 0;
    }
    var unitsPerEm = d.getUint16(tables.head.offset + 18);
    var metrics = d.getUint16(tables.hhea.offset + 34);
    if (unitsPerEm === 0 || metrics === 0 || 4 * metrics > tables.hmtx.length) return 0;

    var cmap = tables.cmap.offset;
    var best = -1, bestRank = 0;
    var subtables = d.getUint16(cmap + 2);
    for (var s = 0; s < subtables; s++) {
      var platform = d.getUint16(cmap + 4 + 8 * s), encoding = d.getUint16(cmap + 6 + 8 * s);
      var where = cmap + d.getUint32(cmap + 8 + 8 * s);
      var format = d.getUint16(where);
      var full = (platform === 3 && encoding === 10) || (platform === 0 && (encoding === 4 || encoding === 6));
      var unicode = full || (platform === 3 && encoding === 1) || (platform === 0 && encoding < 4);
      var rank = format === 12 && full ? 2 : format === 4 && unicode ? 1 : 0;
      if (rank > bestRank) { best = where; bestRank = rank; }
    }
    if (best < 0) return 0;

    var kerning = [];
    if (tables.kern && tables.kern.offset + tables.kern.length <= length && d.getUint16(tables.kern.offset) === 0) {
      var k = tables.kern.offset;
      var kernEnd = k + tables.kern.length;
      var kernCount = d.getUint16(k + 2);
      k += 4;
      for (var j = 0; j < kernCount && k + 6 <= kernEnd; j++) {
        var size = d.getUint16(k + 2), coverage = d.getUint16(k + 4);
        if ((coverage & ~8) === 1) {
          var pairs = {};
          var numPairs = Math.min(d.getUint16(k + 6), Math.floor((size - 14) / 6));
          for (var p = 0; p < numPairs; p++) {
            var q = k + 14 + 6 * p;
            pairs[d.getUint16(q) * 65536 + d.getUint16(q + 2)] = d.getInt16(q + 4);
          }
          kerning.push({override: (coverage & 8) !== 0, pairs: pairs});
        }
        if (size < 6) break;
        k += size;
      }
    }
    fonts.push({d: d, hmtx: tables.hmtx.offset, metrics: metrics, cmap: best, format: bestRank === 2 ? 12 : 4,
                kerning: kerning});
    HEAP32[out >> 2] = unitsPerEm;
    HEAP32[(out >> 2) + 1] = d.getInt16(tables.hhea.offset + 4);
    HEAP32[(out >> 2) + 2] = d.getInt16(tables.hhea.offset + 6);
    return fonts.length;
  } catch (e) {
    return 0;
  }
});

// The glyph of a code point (0 when the font has none), its advance and the kerning of a pair,
// in font units; anything the font's tables cannot give reads as 0.
EM_JS(int, qv_font_glyph, (int font, int codepoint), {
  var f = Module["qvLabelFonts"][font - 1];
  var d = f.d, c = f.cmap;
  try {
    if (f.format === 12) {
      var groups = d.getUint32(c + 12);
      for (var g = 0; g < groups; g++) {
        var at = c + 16 + 12 * g;
        var first = d.getUint32(at), last = d.getUint32(at + 4);
        if (codepoint >= first && codepoint <= last) return d.getUint32(at + 8) + codepoint - first;
        if (codepoint < first) return 0;
      }
      return 0;
    }
    if (codepoint > 0xFFFF) return 0;
    var segments = d.getUint16(c + 6) >> 1;
    var ends = c + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments, offsets = deltas + 2 * segments;
    for (var s = 0; s < segments; s++) {
      if (codepoint > d.getUint16(ends + 2 * s)) continue;
      var start = d.getUint16(starts + 2 * s);
      if (codepoint < start) return 0;
      var delta = d.getUint16(deltas + 2 * s), range = d.getUint16(offsets + 2 * s);
      if (range === 0) return (codepoint + delta) & 0xFFFF;
      var glyph = d.getUint16(offsets + 2 * s + range + 2 * (codepoint - start));
      return glyph === 0 ? 0 : (glyph + delta) & 0xFFFF;
    }
    return 0;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, qv_font_advance, (int font, int glyph), {
  var f = Module["qvLabelFonts"][font - 1];
  try {
    return f.d.getUint16(f.hmtx + 4 * Math.min(glyph, f.metrics - 1));
  } catch (e) {
    return 0;
  }
});

EM_JS(int, qv_font_kerning, (int font, int left, int right), {
  var f = Module["qvLabelFonts"][font - 1];
  var sum = 0;
  for (var i = 0; i < f.kerning.length; i++) {
    var v = f.kerning[i].pairs[left * 65536 + right];
    if (v !== undefined) sum = f.kerning[i].override ? v : sum + v;
  }
  return sum;
});

namespace qv {

class LabelFont {
public:
    int id = 0;   // in the page's font list
    float unitsPerEm = 0;
    int ascent = 0, descent = 0;
};

namespace {

std::map<std::string, std::unique_ptr<LabelFont>>& cache() {
    static std::map<std::string, std::unique_ptr<LabelFont>> fonts;
    return fonts;
}

std::unique_ptr<LabelFont> load(const std::string& path) {
    const std::optional<std::string> bytes = readAsset(path, kMaxFontFileBytes);
    if (!bytes || bytes->size() < 12) return nullptr;
    int metrics[3] = {};
    auto font = std::make_unique<LabelFont>();
    font->id = qv_font_open(reinterpret_cast<const unsigned char*>(bytes->data()), static_cast<int>(bytes->size()), metrics);
    if (font->id == 0) return nullptr;
    font->unitsPerEm = static_cast<float>(metrics[0]);
    font->ascent = metrics[1];
    font->descent = metrics[2];
    return font;
}

}  // namespace

const LabelFont* labelFont(const std::string& path) {
    auto& fonts = cache();
    if (const auto it = fonts.find(path); it != fonts.end()) return it->second.get();
    return (fonts[path] = load(path)).get();
}

Size measureLine(const LabelFont& font, const std::string& text, float pixels) {
    const float scale = pixels / font.unitsPerEm;
    float width = 0;
    int previous = 0;
    for (size_t i = 0; i < text.size();) {
        const int glyph = qv_font_glyph(font.id, static_cast<int>(nextCodepoint(text, i)));
        if (previous) width += qv_font_kerning(font.id, previous, glyph) * scale;
        width += qv_font_advance(font.id, glyph) * scale;
        previous = glyph;
    }
    // A garbled font may kern or stack below zero: a label is never smaller than nothing.
    return {std::max(0.0f, std::ceil(width)), std::max(0.0f, std::ceil((font.ascent - font.descent) * scale))};
}

void forgetLabelFonts() { cache().clear(); }   // the page's list keeps what it read: a few fonts a run

}  // namespace qv
