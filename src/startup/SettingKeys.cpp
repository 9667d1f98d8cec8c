/*
 * Keeps one compile-time list of setting keys and derives from it a table for each of the three
 * sources, so a key is written once together with the sources that accept it. A caller passes one
 * of these tables to ApplySettingKey, which looks the name up, reads the text as the key's kind
 * demands and writes through a member pointer into the AdSettings it was given. The tables are
 * constants with static lifetime, so the spans and key pointers handed out stay valid for the
 * whole run.
 */
#include "startup/SettingKeys.h"

#include <array>
#include <optional>

namespace sp {
namespace {

using S = AdSettings;

// Where a key is read: the remote configuration, the per-game document, the common document.
enum Source : unsigned { kRemote = 1, kGame = 2, kCommon = 4 };

// A key with its source bits or-ed together: kGame | kCommon is 6, which puts the key into those
// two tables and leaves it out of the remote one.
struct Entry {
  SettingKey key;
  unsigned sources;
};

constexpr Entry Text(const char* key, S::Text S::*member, unsigned sources) {
  return {{key, KeyRead::Text, member}, sources};
}
// The two nullptrs fill the text and integer pointers so that the member lands in `number`, the
// pointer that ApplySettingKey uses for this kind.
constexpr Entry Float(const char* key, float S::*member) {
  return {{key, KeyRead::Float, nullptr, nullptr, member}, kRemote | kGame};
}

// Every key, in the per-game document's order of tests. As the keys differ, a name matches at
// most one, so each source's own order of tests gives the same result.
constexpr Entry kEntries[] = {
    Text("needMenuAd", &S::NeedMenuAd, kRemote | kGame),
    Text("needBannerAd", &S::NeedBannerAd, kRemote | kGame),
    Text("forceOpen", &S::forceOpen, kRemote | kGame),
    Text("isinSale", &S::isinSale, kRemote | kGame),
    Text("infomsg", &S::infomsg, kGame),
    Text("showads", &S::showads, kRemote | kGame),
    Text("NeedRate", &S::NeedRate, kRemote | kGame),
    Text("playbtn", &S::Needplaybtn, kGame),
    Text("policylink", &S::policylink, kGame),
    Text("ProirtyOrder", &S::ProirtyOrder, kRemote | kGame),
    Text("RewardProirtyOrder", &S::Reward_ProirtyOrder, kRemote | kGame),
    {{"Ratenum", KeyRead::Integer, nullptr, &S::RateAtNum}, kRemote | kGame},
    {{"AddtoAddDelay", KeyRead::Cooldown, nullptr, nullptr, &S::MAddDelay}, kRemote | kGame},
    Float("AddDelay_lc", &S::AddDelay),
    Float("AddDelay_ls", &S::AddDelay_ls),
    Float("AddDelay_lf", &S::AddDelay_lf),
    Text("showexternalad", &S::MenuAdUrl, kRemote | kGame | kCommon),
    Text("showexternalad2", &S::MenuAd2Url, kGame | kCommon),
    Text("externalimage", &S::MenuAdImage, kRemote | kGame | kCommon),
    Text("addtitle", &S::addtitle, kRemote | kGame | kCommon),
    Text("admobBanner", &S::admobBanner, kRemote | kGame),
    Text("unityBanner", &S::unityBanner, kRemote | kGame),
    Text("ironBanner", &S::ironBanner, kGame),
};

// An array size must be known at compile time, so the entries are counted before they are copied.
// The test has to match the one in Table's constructor, or the array would be too short or end in
// keys with a null name. For kCommon four entries carry bit 4, which gives 4.
template <unsigned source>
constexpr size_t CountOf() {
  size_t n = 0;
  for (const Entry& e : kEntries) n += (e.sources & source) != 0;
  return n;
}

template <unsigned source>
struct Table {
  std::array<SettingKey, CountOf<source>()> keys{};
  constexpr Table() {
    size_t i = 0;
    for (const Entry& e : kEntries)
      if (e.sources & source) keys[i++] = e.key;
  }
};

constexpr Table<kRemote> kRemoteConfig;
constexpr Table<kGame> kGameDocument;
constexpr Table<kCommon> kCommonDocument;

}  // namespace

std::span<const SettingKey> RemoteConfigKeys() { return kRemoteConfig.keys; }
std::span<const SettingKey> GameDocumentKeys() { return kGameDocument.keys; }
std::span<const SettingKey> CommonDocumentKeys() { return kCommonDocument.keys; }

// The result points into the table itself, not at a copy. Case counts: "ratenum" does not find
// "Ratenum".
const SettingKey* FindSettingKey(std::span<const SettingKey> keys, std::string_view name) {
  for (const SettingKey& key : keys)
    if (name == key.key) return &key;
  return nullptr;
}

KeyOutcome ApplySettingKey(std::span<const SettingKey> keys, std::string_view name, const std::string& text,
                           const Culture& culture, AdSettings& settings,
                           const std::function<void(float)>& remainingCooldown) {
  if (const SettingKey* found = FindSettingKey(keys, name)) {
    const SettingKey& key = *found;
    switch (key.read) {
      case KeyRead::Text:
        settings.*key.text = text;
        return KeyOutcome::Applied;
      case KeyRead::Integer: {
        const std::optional<int32_t> value = culture.ParseInt(text);
        // Parsing comes before the write, so a text that is no number leaves the earlier value in
        // place.
        if (!value) return KeyOutcome::NotANumber;
        settings.*key.integer = *value;
        return KeyOutcome::Applied;
      }
      case KeyRead::Float:
      case KeyRead::Cooldown: {
        const std::optional<float> value = culture.ParseFloat(text);
        if (!value) return KeyOutcome::NotANumber;
        // Calling an empty std::function throws, so a caller without a controller may pass one:
        // the hand-over is then skipped and the setting is still written.
        if (key.read == KeyRead::Cooldown && remainingCooldown) remainingCooldown(*value);
        settings.*key.number = *value;
        return KeyOutcome::Applied;
      }
    }
  }
  return KeyOutcome::Unknown;
}

}  // namespace sp
