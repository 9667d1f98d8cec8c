/*
 * Checks what CreateSprite makes of a texture and a pixel rectangle, and which rectangles it
 * refuses. The texture is 64 by 32, so the limits can be followed by hand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "platform/engine/Assets.h"
#include "support/TestPictures.h"

namespace sp {
namespace {

TEST(CreateSprite, CoversItsRectangleWithItsPivotAndNamesTheTexture) {
  const TexturePtr texture = test::BlankTexture(64, 32);
  const SpritePtr whole = CreateSprite(texture, {0, 0, 64, 32}, {0, 0});
  EXPECT_EQ(whole->name, "promo.png");
  EXPECT_EQ(whole->texture, texture);
  EXPECT_EQ(whole->rect, (PixelRect{0, 0, 64, 32}));
  EXPECT_EQ(whole->width, 64);
  EXPECT_EQ(whole->height, 32);
  EXPECT_EQ(whole->pivot, (Vector2{0, 0}));

  // 60 + 4 = 64 and 30 + 2 = 32: a rectangle may reach the far edges exactly.
  const SpritePtr part = CreateSprite(texture, {60, 30, 4, 2}, {0.5f, 1});
  EXPECT_EQ(part->width, 4);
  EXPECT_EQ(part->height, 2);
  EXPECT_EQ(part->pivot, (Vector2{0.5f, 1}));
}

TEST(CreateSprite, RefusesAnEmptyRectangleOneThatLeavesTheTextureOrNoTexture) {
  const TexturePtr texture = test::BlankTexture(64, 32);
  // 60 + 5 = 65 is one pixel too far. With INT_MAX, x + width does not fit in an int, so the
  // bounds test must not rely on that sum, which could come out negative and seem to fit.
  for (const PixelRect& r : {PixelRect{0, 0, 0, 32}, PixelRect{0, 0, 64, 0}, PixelRect{-1, 0, 10, 10},
                             PixelRect{0, -1, 10, 10}, PixelRect{1, 0, 64, 32}, PixelRect{0, 1, 64, 32},
                             PixelRect{60, 0, 5, 1}, PixelRect{INT_MAX, 0, INT_MAX, 1}, PixelRect{1, 1, INT_MAX, 1}})
    EXPECT_THROW(CreateSprite(texture, r, {0, 0}), std::invalid_argument) << r.x << "," << r.y << " " << r.width << "x" << r.height;
  EXPECT_THROW(CreateSprite(nullptr, {0, 0, 1, 1}, {0, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace sp
