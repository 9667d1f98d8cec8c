#pragma once
#include <memory>
#include <string>

#include "platform/ads/MobileAds.h"

namespace sp {

class MobileAdsSandbox;

// A banner view of the mobile ads sandbox. It keeps its record in the network's banner list up to
// date: loaded, and visible from a show to the next hide.
class SandboxBannerView : public BannerView, public std::enable_shared_from_this<SandboxBannerView> {
 public:
  // `record`: the index of its record in the network's banner list.
  SandboxBannerView(std::weak_ptr<MobileAdsSandbox> network, std::string label, std::string adUnitId, size_t record);

  void Load(const AdLoadRequest& request) override;
  void Show() override;
  void Hide() override;
  std::optional<std::string> ResponseInfo() const override;

 private:
  void SetVisible(bool visible);

  std::weak_ptr<MobileAdsSandbox> network_;
  std::string label_;  // "banner #2"
  std::string adUnitId_;
  size_t record_;
  bool loaded_ = false;
};

}  // namespace sp
