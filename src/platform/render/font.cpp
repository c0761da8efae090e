/*
 * Measures glyphs and renders single lines through one SDL_ttf face that is switched between
 * sizes. Advances are taken at one large size and kept as fractions of an em, while `render` works
 * at the size asked for. Both get the face through `at`, because the other may have left it at a
 * different size.
 */
#include "platform/render/font.hpp"

#include <SDL_ttf.h>

#include <stdexcept>

#include "platform/render/paged_file.hpp"
#include "platform/render/sdl_surface.hpp"
#include "platform/support/asset_directory.hpp"

namespace platform {
namespace {

constexpr int kMeasuringSize = 250;
// Where the eye puts the middle of a line of mixed Latin and East Asian letters, in ems above the
// baseline, and how far letters reach from it.
constexpr float kMiddleAboveBaseline = 0.37F;
constexpr float kReachFromMiddle = 0.75F;

}  // namespace

// A face of this font holds a megabyte of index, so one face serves every size.
struct Font::Face {
  explicit Face(const std::filesystem::path& file) {
    // The 1 gives the stream to SDL_ttf, which closes it along with the font.
    if (TTF_Init() == 0) font = TTF_OpenFontRW(openPagedFile(file), 1, size);
    if (!font) throw std::runtime_error("Cannot open the font " + file.string());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    // Without kerning a glyph's advance does not depend on its neighbours, so the width of a line
    // is the sum of its advances.
    TTF_SetFontKerning(font, 0);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(font);
    TTF_Quit();
  }

  TTF_Font* at(int wanted) {
    if (wanted != size) TTF_SetFontSize(font, size = wanted);
    return font;
  }

  TTF_Font* font = nullptr;
  int size = kMeasuringSize;
};

Font::Font(const std::filesystem::path& file) : face_(std::make_unique<Face>(file)) {}
Font::~Font() = default;

bool Font::hasGlyph(char32_t codePoint) const {
  return TTF_GlyphIsProvided32(face_->font, codePoint) != 0;
}

float Font::advance(char32_t codePoint) {
  const auto [entry, isNew] = advances_.try_emplace(codePoint);
  if (isNew) {
    int pixels = 0;
    TTF_GlyphMetrics32(face_->at(kMeasuringSize), codePoint, nullptr, nullptr, nullptr, nullptr,
                       &pixels);
    // An advance of 125 pixels at size 250 is kept as 0.5.
    entry->second = static_cast<float>(pixels) / kMeasuringSize;
  }
  return entry->second;
}

Bitmap Font::render(const std::string& text, int size, Color color, int outline,
                    Color outlineColor) {
  TTF_Font* font = face_->at(size);
  const SurfacePtr line(
      TTF_RenderUTF8_Blended(font, text.c_str(), {color.r, color.g, color.b, 255}));
  if (!line) return {};

  const auto ems = [size](float count) {
    return static_cast<int>(std::lround(count * static_cast<float>(size)));
  };
  const int middle = TTF_FontAscent(font) - ems(kMiddleAboveBaseline);
  const int reach = ems(kReachFromMiddle) + outline;
  // The height follows from size and outline, not from the letters. At size 100 with an ascent of
  // 90 and no outline, the middle is row 53 and the reach 75, so the crop starts at row -22 and is
  // 150 high; rows outside the line come out transparent.
  Bitmap letters =
      toBitmap(*line).cropped({-outline, middle - reach, line->w + 2 * outline, 2 * reach});
  return outline > 0 ? letters.outlined(outline, outlineColor) : letters;
}

Font& assetFont() {
  static Font font(assetDirectory() / "font.ttc");
  return font;
}

}  // namespace platform
