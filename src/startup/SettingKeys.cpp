#include "startup/SettingKeys.h"

#include <optional>

namespace sp {
namespace {

using S = AdSettings;

constexpr SettingKey Text(const char* key, S::Text S::*member) { return {key, KeyRead::Text, member}; }
constexpr SettingKey Float(const char* key, float S::*member) { return {key, KeyRead::Float, nullptr, nullptr, member}; }
constexpr SettingKey kRatenum{"Ratenum", KeyRead::Integer, nullptr, &S::RateAtNum};
constexpr SettingKey kAddtoAddDelay{"AddtoAddDelay", KeyRead::Cooldown, nullptr, nullptr, &S::MAddDelay};

const SettingKey kRemoteConfig[] = {
    Text("needMenuAd", &S::NeedMenuAd),
    Text("needBannerAd", &S::NeedBannerAd),
    Text("forceOpen", &S::forceOpen),
    Text("isinSale", &S::isinSale),
    Text("showads", &S::showads),
    Text("NeedRate", &S::NeedRate),
    Text("ProirtyOrder", &S::ProirtyOrder),
    Text("RewardProirtyOrder", &S::Reward_ProirtyOrder),
    kRatenum,
    kAddtoAddDelay,
    Float("AddDelay_lc", &S::AddDelay),
    Float("AddDelay_ls", &S::AddDelay_ls),
    Float("AddDelay_lf", &S::AddDelay_lf),
    Text("showexternalad", &S::MenuAdUrl),
    Text("externalimage", &S::MenuAdImage),
    Text("addtitle", &S::addtitle),
    Text("admobBanner", &S::admobBanner),
    Text("unityBanner", &S::unityBanner),
};

const SettingKey kGameDocument[] = {
    Text("needMenuAd", &S::NeedMenuAd),
    Text("needBannerAd", &S::NeedBannerAd),
    Text("forceOpen", &S::forceOpen),
    Text("isinSale", &S::isinSale),
    Text("infomsg", &S::infomsg),
    Text("showads", &S::showads),
    Text("NeedRate", &S::NeedRate),
    Text("playbtn", &S::Needplaybtn),
    Text("policylink", &S::policylink),
    Text("ProirtyOrder", &S::ProirtyOrder),
    Text("RewardProirtyOrder", &S::Reward_ProirtyOrder),
    kRatenum,
    kAddtoAddDelay,
    Float("AddDelay_lc", &S::AddDelay),
    Float("AddDelay_ls", &S::AddDelay_ls),
    Float("AddDelay_lf", &S::AddDelay_lf),
    Text("showexternalad", &S::MenuAdUrl),
    Text("showexternalad2", &S::MenuAd2Url),
    Text("externalimage", &S::MenuAdImage),
    Text("addtitle", &S::addtitle),
    Text("admobBanner", &S::admobBanner),
    Text("unityBanner", &S::unityBanner),
    Text("ironBanner", &S::ironBanner),
};

const SettingKey kCommonDocument[] = {
    Text("showexternalad", &S::MenuAdUrl),
    Text("showexternalad2", &S::MenuAd2Url),
    Text("externalimage", &S::MenuAdImage),
    Text("addtitle", &S::addtitle),
};

}  // namespace

std::span<const SettingKey> RemoteConfigKeys() { return kRemoteConfig; }
std::span<const SettingKey> GameDocumentKeys() { return kGameDocument; }
std::span<const SettingKey> CommonDocumentKeys() { return kCommonDocument; }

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
        if (!value) return KeyOutcome::NotANumber;
        settings.*key.integer = *value;
        return KeyOutcome::Applied;
      }
      case KeyRead::Float:
      case KeyRead::Cooldown: {
        const std::optional<float> value = culture.ParseFloat(text);
        if (!value) return KeyOutcome::NotANumber;
        if (key.read == KeyRead::Cooldown && remainingCooldown) remainingCooldown(*value);
        settings.*key.number = *value;
        return KeyOutcome::Applied;
      }
    }
  }
  return KeyOutcome::Unknown;
}

}  // namespace sp
