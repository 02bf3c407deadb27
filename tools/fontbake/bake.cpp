/*
 * Turns one font, size and style into a page of glyph pictures and the text file that describes
 * it. The characters are chosen first, then each is rendered and measured, the pictures are
 * packed, and the descriptor and page image are written last. Characters and pictures are separate
 * lists because some characters have no ink, and an index list made alongside them links the two.
 * Errors travel as exceptions, and nothing is written until packing has succeeded.
 */
#include "bake.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "atlas.h"
#include "charset.h"
#include "face.h"
#include "kerning.h"
#include "png_writer.h"
#include "style.h"

namespace fontbake {
namespace {

// A picture width of 0 is the mark for "no ink" that the packing, the kerning and the descriptor
// go by.
struct BakedChar {
  char32_t id = 0;
  int advance = 0;
  GlyphPicture picture;  // empty for characters without ink (the space)
};

// Required characters come first, then the optional ones the font has. The space alone may be
// absent from the font, since bakeChar makes up an advance for it.
std::vector<char32_t> charactersOf(const Face& face) {
  std::vector<char32_t> out;
  for (char32_t c : requiredCharacters()) {
    if (!face.has(c) && c != U' ') throw std::runtime_error("the font lacks U+" + std::to_string(c));
    out.push_back(c);
  }
  for (char32_t c : optionalCharacters()) {
    if (face.has(c)) out.push_back(c);
  }
  return out;
}

BakedChar bakeChar(const Face& face, char32_t c, const Style& style) {
  BakedChar out;
  out.id = c;
  const auto shapes = face.shapes(c, style.outlineRadius);
  if (!shapes) {
    // Reached only for a space the font lacks, as charactersOf has filtered out other missing
    // characters. With a line height of 40 the space is 10 pixels wide.
    out.advance = static_cast<int>(std::lround(face.metrics().lineHeight * 0.25));
    return out;
  }
  out.advance = static_cast<int>(std::lround(shapes->advance)) + style.extraAdvance;
  if (shapes->fill.width > 0) out.picture = compose(*shapes, style, face.metrics().capHeight);
  return out;
}

std::string pageName(const std::string& name) { return name + "_0.png"; }

// Entry i of chars and of pictureOf describe the same character. The file name on the page line
// comes from pageName, which bake also uses for the PNG, so the two must keep sharing it.
void writeFnt(const BakeRequest& request, const Face& face, const std::vector<BakedChar>& chars, const Atlas& atlas,
              const std::vector<std::size_t>& pictureOf, const std::map<std::pair<char32_t, char32_t>, int>& kerns) {
  const LineMetrics m = face.metrics();
  std::ostringstream out;
  // The face is named after the bitmap font, not its source: baked fonts
  // are derived works and must not carry a source's reserved name.
  out << "info face=\"" << request.name << "\" size=" << request.size << " bold=" << (face.isBold() ? 1 : 0)
      << " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1 outline=0\n";
  out << "common lineHeight=" << m.lineHeight << " base=" << m.base << " scaleW=" << atlas.width
      << " scaleH=" << atlas.height << " pages=1 packed=0 alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0\n";
  out << "page id=0 file=\"" << pageName(request.name) << "\"\n";
  out << "chars count=" << chars.size() << "\n";
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const BakedChar& c = chars[i];
    const bool ink = c.picture.width > 0;
    // For a character without ink, pictureOf[i] is the index of the next picture and may lie past
    // the end, so it is read only when there is ink.
    const Placement at = ink ? atlas.placements[pictureOf[i]] : Placement{};
    // The picture's top counts from the baseline and is negative above it, while yoffset counts
    // from the line's top. With a base of 30 and a top of -28, yoffset is 2.
    out << "char id=" << static_cast<unsigned long>(c.id) << " x=" << at.x << " y=" << at.y
        << " width=" << c.picture.width << " height=" << c.picture.height << " xoffset=" << c.picture.left
        << " yoffset=" << (ink ? m.base + c.picture.top : 0) << " xadvance=" << c.advance << " page=0 chnl=15\n";
  }
  out << "kernings count=" << kerns.size() << "\n";
  for (const auto& [pair, amount] : kerns)
    out << "kerning first=" << static_cast<unsigned long>(pair.first)
        << " second=" << static_cast<unsigned long>(pair.second) << " amount=" << amount << "\n";
  std::ofstream file(request.outDir + "/" + request.name + ".fnt", std::ios::binary);
  file << out.str();
  if (!file) throw std::runtime_error("cannot write " + request.name + ".fnt");
}

}  // namespace

void bake(const BakeRequest& request) {
  // Looked up first, so an unknown style fails before the font is opened.
  const Style style = styleNamed(request.style);
  const Face face(request.fontFile, request.size);
  const std::vector<char32_t> characters = charactersOf(face);
  std::vector<BakedChar> chars;
  std::vector<GlyphPicture> pictures;
  std::vector<std::size_t> pictureOf;
  for (char32_t c : characters) {
    chars.push_back(bakeChar(face, c, style));
    // The index is taken before the picture is added. The space comes first and gets 0 without
    // adding a picture, then "!" also gets 0 and adds one, and the next character gets 1.
    pictureOf.push_back(pictures.size());
    if (chars.back().picture.width > 0) pictures.push_back(chars.back().picture);
  }
  const Atlas atlas = packAtlas(pictures);
  // Only characters with ink are tried for kerning, so no pair with the space is written.
  std::vector<char32_t> inked;
  for (const BakedChar& c : chars)
    if (c.picture.width > 0) inked.push_back(c.id);
  writeFnt(request, face, chars, atlas, pictureOf, kerningPairs(face, inked));
  writePng(request.outDir + "/" + pageName(request.name), atlas.width, atlas.height, atlas.rgba);
}

}  // namespace fontbake
