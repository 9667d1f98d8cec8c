/*
 * Keeps a banner's record in step with what the game asks of the view. Loading lands later through
 * the network's schedule, while showing and hiding change the record at once. The two are
 * independent, so a banner may be shown before it has loaded.
 */
#include "platform/ads/SandboxBannerView.h"

#include "platform/ads/MobileAdsSandbox.h"

namespace sp {

SandboxBannerView::SandboxBannerView(std::weak_ptr<MobileAdsSandbox> network, std::string label, std::string adUnitId,
                                     size_t record)
    : network_(std::move(network)), label_(std::move(label)), adUnitId_(std::move(adUnitId)), record_(record) {}

void SandboxBannerView::Load(const AdLoadRequest&) {
  auto net = network_.lock();
  if (!net) return;
  SandboxNetwork& n = net->network();
  n.Trace("load " + label_);
  std::weak_ptr<SandboxBannerView> self = weak_from_this();
  n.After(n.behaviour().loadSeconds, [this, self]() -> SandboxSchedule::Raise {
    // Locked before any member is touched, because the game may have let go of the view during the
    // wait. In that case the load ends with no trace and no event.
    auto held = self.lock();
    auto net = network_.lock();
    if (!held || !net) return {};
    SandboxNetwork& n = net->network();
    if (!n.behaviour().bannerFills) {
      const AdFailure failure{3, "No fill."};
      n.Trace(label_ + " failed to load: " + failure.Text());
      return [held, failure] { held->loadFailed.Raise(failure); };
    }
    loaded_ = true;
    BannerRecord& record = n.banners().at(record_);
    record.loaded = true;
    n.Trace(label_ + " loaded" + (record.visible ? std::string(", on screen at ") + PositionName(record.position) : ""));
    // The closure owns the view, so it outlives its handlers on the SDK thread.
    return [held] { held->loaded.Raise(); };
  });
}

void SandboxBannerView::Show() { SetVisible(true); }
void SandboxBannerView::Hide() { SetVisible(false); }

void SandboxBannerView::SetVisible(bool visible) {
  auto net = network_.lock();
  if (!net) return;
  SandboxNetwork& n = net->network();
  BannerRecord& record = n.banners().at(record_);
  record.visible = visible;
  n.Trace((visible ? "show " : "hide ") + label_ + " at " + PositionName(record.position));
}

// None until the first successful load; a later load that fails does not take the text away again.
std::optional<std::string> SandboxBannerView::ResponseInfo() const {
  if (!loaded_) return std::nullopt;
  return "sandbox " + adUnitId_ + " " + label_;
}

}  // namespace sp
