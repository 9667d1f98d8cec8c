/*
 * Plays a looping-capable clip and one-shots on one source inside a stepped engine, then checks
 * both the source's own state and the audio trace it left behind.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

TEST(AudioSource, PlayRestartsItsClipAndOneShotsMixWithoutTouchingIt) {
  TestWorld world;
  world.data.Write("assets.json", R"({"clips": {"song": {"length": 2}, "click": {"length": 0.1}}})");
  world.data.Scenes({{"A", R"([{"name": "Music", "components": [{"type": "AudioSource", "clip": "song", "volume": 0.5}]}])"}});
  Engine& engine = world.Open("A");
  engine.Step();
  auto* source = engine.Find("Music")->GetComponent<AudioSource>();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->PlayOneShot(engine.resources().FindClip("click"));
  source->PlayOneShot(engine.resources().FindClip("click"));
  EXPECT_EQ(source->clip->name, "song");
  EXPECT_EQ(source->oneShotCount(), 2);
  source->SetVolume(0.0f);
  source->Play();
  // Each line keeps the volume in force when it was written: the one-shots stay at 0.50, and only
  // the second play shows 0.00.
  const std::vector<std::string> expected = {"play Music song volume 0.50", "oneshot Music click volume 0.50",
                                             "oneshot Music click volume 0.50", "volume Music 0.00",
                                             "play Music song volume 0.00"};
  EXPECT_EQ(world.TraceOf("audio"), expected);
  // For 130 steps to pass 2 s, a step must last at least about 15.4 ms, so the 300 steps below
  // span more than two lengths of the clip.
  for (int i = 0; i < 130; ++i) engine.Step();  // past the clip's 2 s
  EXPECT_FALSE(source->isPlaying());
  source->loop = true;
  source->Play();
  for (int i = 0; i < 300; ++i) engine.Step();
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace sp::test
