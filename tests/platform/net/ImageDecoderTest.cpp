/*
 * Checks DecodeImage on pictures built in memory: good PNGs must come back as RGBA textures with
 * the right size and pixels, and everything else must give no texture and a reason. The good cases
 * look at pixel order and at the longest sides allowed. The bad cases are a table of byte strings,
 * each with a fragment of the reason expected, and include headers that promise far more than
 * follows. No files or network are involved.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/net/ImageDecoder.h"
#include "support/TestPictures.h"

namespace sp::test {
namespace {

TEST(ImageDecoder, APngBecomesAnRgbaTextureTopRowFirst) {
  const DecodedImage d = DecodeImage(PngBytes(3, 2), "promo.png");
  ASSERT_TRUE(d.texture) << d.error;
  EXPECT_EQ(d.texture->name, "promo.png");
  EXPECT_EQ(d.texture->width, 3);
  EXPECT_EQ(d.texture->height, 2);
  // Three by two pixels at four bytes each make 24 bytes.
  ASSERT_EQ(d.texture->pixels.size(), 3u * 2 * 4);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      // Rows follow each other without padding: pixel (2, 1) starts at byte (1 * 3 + 2) * 4 = 20.
      const auto* p = &d.texture->pixels[static_cast<size_t>(y * 3 + x) * 4];
      EXPECT_EQ(std::vector<uint8_t>(p, p + 4), PngPixel(x, y)) << x << "," << y;
    }
}

TEST(ImageDecoder, TheSmallestAndLongestPicturesDecode) {
  struct Case {
    const char* name;
    std::string bytes;
    int w, h;
  };
  for (const Case& c : {Case{"one pixel", PngBytes(1, 1), 1, 1},
                        Case{"a full side wide", PngBytes(kMaxImageSide, 1), kMaxImageSide, 1},
                        Case{"a full side tall", PngBytes(1, kMaxImageSide), 1, kMaxImageSide}}) {
    const DecodedImage d = DecodeImage(c.bytes, "p");
    ASSERT_TRUE(d.texture) << c.name << ": " << d.error;
    EXPECT_EQ(d.texture->width, c.w) << c.name;
    EXPECT_EQ(d.texture->height, c.h) << c.name;
    // The cast comes first so that the whole product is computed as size_t rather than int.
    EXPECT_EQ(d.texture->pixels.size(), static_cast<size_t>(c.w) * c.h * 4) << c.name;
  }
}

struct Bad {
  const char* name;
  std::string bytes;
  const char* why;  // a fragment of the reason
};

// GoogleTest finds this function by its name and argument type, and prints a failing case by its
// name instead of its raw bytes.
void PrintTo(const Bad& b, std::ostream* os) { *os << b.name; }

class ImageDecoderRefuses : public ::testing::TestWithParam<Bad> {};

TEST_P(ImageDecoderRefuses, WithNoTextureAndAReason) {
  const DecodedImage d = DecodeImage(GetParam().bytes, "p");
  EXPECT_FALSE(d.texture);
  EXPECT_NE(d.error.find(GetParam().why), std::string::npos) << d.error;
}

// A header, then a data chunk whose length claims 2 GiB while a few bytes follow.
std::string ChunkClaimingTwoGiB() { return PngHeaderOnly(8, 8) + std::string("\x7f\xff\xff\xf0IDAT\x78\x9c\x63", 11); }

// Half of a valid file: signature and header are intact, so the failure comes from the pixel data
// and not from the format.
std::string Truncated() {
  const std::string png = PngBytes(64, 64);
  return png.substr(0, png.size() / 2);
}

// The expected fragment tells where a case is stopped: "not a readable" and "past the bound"
// concern the format or the declared size, "does not decode" the pixel data. At full width,
// kMaxImagePixels / kMaxImageSide + 1 is the smallest height whose area exceeds the pixel bound.
// The width 0x80000001 is 2147483649, two more than a 32-bit int can hold.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageDecoderRefuses,
    ::testing::Values(
        Bad{"Empty", "", "no bytes"},
        Bad{"ErrorPage", "<html><body><h1>404 Not Found</h1></body></html>", "not a readable"},
        Bad{"Gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", "not a readable"},
        // JPEG is not read: the system decoder's JPEG reader is not safe on crafted headers.
        Bad{"Jpeg", JpegBytes(16, 8), "not a readable"},
        Bad{"SignatureOnly", "\x89PNG\r\n\x1a\n", "not a readable"},
        Bad{"TruncatedPng", Truncated(), "does not decode"},
        Bad{"HeaderWithoutPixels", PngHeaderOnly(8, 8), "does not decode"},
        Bad{"ChunkClaimingTwoGiB", ChunkClaimingTwoGiB(), "does not decode (outofmem)"},
        Bad{"Huge", PngHeaderOnly(20000, 20000), "not a readable"},
        Bad{"OnePastTheSide", PngHeaderOnly(kMaxImageSide + 1, 1), "past the bound"},
        Bad{"PastThePixelBound", PngHeaderOnly(kMaxImageSide, kMaxImagePixels / kMaxImageSide + 1), "past the bound"},
        Bad{"ZeroWide", PngHeaderOnly(0, 8), "not a readable"},
        Bad{"WidthBeyondInt", PngHeaderOnly(0x80000001u, 1), "not a readable"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sp::test
